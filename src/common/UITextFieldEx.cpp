/*
 * Makes the login screen's bordered text field. The style is set once in the constructor, so every
 * field made through create carries it.
 */
#include "common/UITextFieldEx.h"

#include "common/Common.h"
#include "common/Theme.h"

namespace common {

namespace {
constexpr double kBorderAlpha = 0.8;
constexpr double kBorderWidth = 1;
constexpr double kCornerRadius = 6;
}  // namespace

std::shared_ptr<UITextFieldEx> UITextFieldEx::create(const ui::Rect& frame) {
    // Plain new rather than make_shared, because the constructor is protected.
    return std::shared_ptr<UITextFieldEx>(new UITextFieldEx(frame));
}

UITextFieldEx::UITextFieldEx(const ui::Rect& frame) : ui::TextField(frame) {
    setBorderWidth(kBorderWidth);
    setBorderColor(Common::colorWithHex_alpha(Theme::kFieldBorderHex, kBorderAlpha));
    setCornerRadius(kCornerRadius);
}

}  // namespace common
