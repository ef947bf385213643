#pragma once

#include <memory>
#include <string>

#include "ui/View.h"

namespace ui {

// A short message in a dark rounded box that shows on a view for a while and then goes away by
// itself. One toast shows at a time: a new one replaces the one still on screen, wherever that
// stands. Toasts let touches through to the view below.
class Toast : public View {
  public:
    static constexpr double kDefaultDuration = 3.0;

    // Adds a toast with `text` (and `customView` above the text, when given) to `view`, centred
    // at `center` in the view's coordinates, and removes it after `duration` seconds on the
    // main run loop. A toast still showing goes at once. Answers the toast at once.
    static std::shared_ptr<Toast> show(View& view, const std::string& text, Point center,
                                       double duration = kDefaultDuration,
                                       std::shared_ptr<View> customView = nullptr);

    const std::string& text() const { return text_; }
    const std::shared_ptr<View>& customView() const { return customView_; }
    double duration() const { return duration_; }

    std::string className() const override { return "Toast"; }
    std::string visibleText() const override { return text_; }
    void draw(Canvas& canvas) override;

  protected:
    Toast(std::string text, std::shared_ptr<View> customView, double duration);

  private:
    void sizeToContent(double maxWidth);
    Rect textRect() const;

    std::string text_;
    std::shared_ptr<View> customView_;
    double duration_;
};

}  // namespace ui
