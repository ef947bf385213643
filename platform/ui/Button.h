#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Control.h"
#include "ui/ControlStateValues.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace ui {

// Custom buttons draw only what they are given (white titles by default); System buttons have
// tinted titles and dim while pressed.
enum class ButtonType { Custom, System };

enum class ContentHorizontalAlignment { Center, Left, Right };

// A tappable control with a title, an image and a background image per state. A state without a
// value of its own shows the Normal state's. The image sits left of the title and the two are
// placed together as one group.
class Button : public Control {
  public:
    static std::shared_ptr<Button> create(ButtonType type = ButtonType::Custom,
                                          const Rect& frame = {});

    ButtonType buttonType() const { return type_; }

    // The getters answer what `state` shows: its own value, else Normal's (empty or nullptr when
    // neither is set).
    void setTitle(const std::string& title, ControlState state = ControlState::Normal);
    std::string title(ControlState state = ControlState::Normal) const;
    void setTitleColor(const Color& color, ControlState state = ControlState::Normal);
    Color titleColor(ControlState state = ControlState::Normal) const;
    // nullptr forgets the state's image, so the state falls back to Normal's again.
    void setImage(std::shared_ptr<const Image> image, ControlState state = ControlState::Normal);
    std::shared_ptr<const Image> image(ControlState state = ControlState::Normal) const;
    void setBackgroundImage(std::shared_ptr<const Image> image,
                            ControlState state = ControlState::Normal);
    std::shared_ptr<const Image> backgroundImage(ControlState state = ControlState::Normal) const;

    // What the button shows in its present state, after the fallback to Normal.
    std::string currentTitle() const;
    Color currentTitleColor() const;
    std::shared_ptr<const Image> currentImage() const;
    std::shared_ptr<const Image> currentBackgroundImage() const;

    // The label and image view the button draws its title and image with; set the font here.
    // They are not subviews, so the title is found once, on the button.
    Label& titleLabel() { return *titleLabel_; }
    ImageView& imageView() { return *imageView_; }

    ContentHorizontalAlignment contentHorizontalAlignment() const { return alignment_; }
    void setContentHorizontalAlignment(ContentHorizontalAlignment alignment);
    const EdgeInsets& titleEdgeInsets() const { return titleInsets_; }
    void setTitleEdgeInsets(const EdgeInsets& insets);
    const EdgeInsets& imageEdgeInsets() const { return imageInsets_; }
    void setImageEdgeInsets(const EdgeInsets& insets);

    // The callback layer over the target-actions: `tapped` runs on each tap (touch up inside)
    // with this button, so an action needs no downcast of its sender. Remove it by the handle.
    ActionHandle onTap(std::function<void(Button&)> tapped);

    std::string className() const override { return "UIButton"; }
    std::string visibleText() const override { return currentTitle(); }
    Size sizeThatFits(Size limit) const override;
    void draw(Canvas& canvas) override;

  protected:
    Button(ButtonType type, const Rect& frame);

    void layoutSubviews() override;
    void stateDidChange() override;

  private:
    void contentChanged();
    void refreshContent();
    void layoutContent();
    Size imageSize() const;

    ButtonType type_;
    ControlStateValues<std::string> titles_;
    ControlStateValues<Color> titleColors_;
    ControlStateValues<std::shared_ptr<const Image>> images_;
    ControlStateValues<std::shared_ptr<const Image>> backgroundImages_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
    ContentHorizontalAlignment alignment_ = ContentHorizontalAlignment::Center;
    EdgeInsets titleInsets_;
    EdgeInsets imageInsets_;
};

}  // namespace ui
