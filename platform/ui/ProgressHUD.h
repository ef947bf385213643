#pragma once

#include <memory>
#include <string>

#include "ui/View.h"

namespace ui {

// A progress indicator over a whole view: a dark box in the middle with a spinning mark (or a
// progress bar) and a label. While shown it covers its superview and takes every touch, so the
// screen below takes none; hidden, it takes none. A HUD over a window sits in the window's
// overlay layer, above the screens.
class ProgressHUD : public View {
  public:
    enum class Mode { Indeterminate, Determinate };

    // A hidden HUD; add it to a view and call show.
    static std::shared_ptr<ProgressHUD> create();
    // Makes a HUD over `view`, shows it and answers it; hiding it removes it from the view.
    static std::shared_ptr<ProgressHUD> showAddedTo(View& view, bool animated);
    // Hides and removes the newest HUD on `view`; answers whether there was one.
    static bool hideFor(View& view, bool animated);
    // The newest HUD on `view`, shown or not; nullptr when there is none.
    static std::shared_ptr<ProgressHUD> hudFor(View& view);

    void show(bool animated);
    void hide(bool animated);
    bool isShown() const { return !isHidden() && superview() != nullptr; }
    // Whether hiding also takes the HUD off its superview.
    bool removesFromSuperviewOnHide() const { return removeOnHide_; }
    void setRemovesFromSuperviewOnHide(bool removes) { removeOnHide_ = removes; }

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    const std::string& labelText() const { return labelText_; }
    void setLabelText(const std::string& text);
    // From 0 to 1; shown in the Determinate mode.
    double progress() const { return progress_; }
    void setProgress(double progress);

    std::string className() const override { return "MBProgressHUD"; }
    std::string visibleText() const override { return labelText_; }
    void draw(Canvas& canvas) override;

  protected:
    ProgressHUD();

  private:
    static View& hostOf(View& view);
    void coverSuperview();
    Rect boxRect() const;
    void drawSpinner(Canvas& canvas, Point center) const;
    void drawProgressBar(Canvas& canvas, const Rect& bar) const;

    Mode mode_ = Mode::Indeterminate;
    std::string labelText_;
    double progress_ = 0;
    bool removeOnHide_ = false;
};

}  // namespace ui
