/*
 * Builds the forms' action button in one call: a custom-type button with the given frame and
 * title, white 20-pt text on the theme green, and 6-pt rounded corners.
 */
#include "common/ThemeButton.h"

#include "common/Common.h"
#include "common/Theme.h"

namespace common {

namespace {
constexpr double kCornerRadius = 6;
constexpr double kTitleSize = 20;
}  // namespace

std::shared_ptr<ui::Button> ThemeButton::create(const std::string& title, const ui::Rect& frame) {
    auto button = ui::Button::create(ui::ButtonType::Custom, frame);
    button->setTitle(title);
    button->setTitleColor(ui::Color::white());
    button->titleLabel().setFont(ui::Font::system(kTitleSize));
    button->setBackgroundColor(Theme::green());
    button->setCornerRadius(kCornerRadius);
    return button;
}

}  // namespace common
