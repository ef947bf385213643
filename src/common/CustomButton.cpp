/*
 * Creates CustomButton through a shared pointer and keeps its three text properties in step with
 * the button. Each setter stores the new text and applies it to the button only when it differs
 * from the stored value, so setting the same value twice does nothing.
 */
#include "common/CustomButton.h"

namespace common {

std::shared_ptr<CustomButton> CustomButton::create(const ui::Rect& frame) {
    // Uses new directly because the constructor is protected, which std::make_shared cannot reach.
    return std::shared_ptr<CustomButton>(new CustomButton(frame));
}

CustomButton::CustomButton(const ui::Rect& frame) : ui::Button(ui::ButtonType::Custom, frame) {}

void CustomButton::setBtnTitle(const std::string& title) {
    if (title == btnTitle_) {
        return;
    }
    btnTitle_ = title;
    setTitle(title, ui::ControlState::Normal);
}

void CustomButton::setBtnImg(const std::string& imageName) {
    if (imageName == btnImg_) {
        return;
    }
    btnImg_ = imageName;
    setImage(ui::Image::named(imageName), ui::ControlState::Normal);
}

void CustomButton::setBtnBackImg(const std::string& imageName) {
    if (imageName == btnBackImg_) {
        return;
    }
    btnBackImg_ = imageName;
    auto image = ui::Image::named(imageName);
    // The same image is used for the selected state, so selecting the button does not change its
    // background.
    setBackgroundImage(image, ui::ControlState::Normal);
    setBackgroundImage(image, ui::ControlState::Selected);
}

}  // namespace common
