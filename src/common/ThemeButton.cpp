#include "common/ThemeButton.h"

#include "common/Common.h"

namespace common {

namespace {
constexpr std::uint32_t kThemeGreen = 0x35B05A;
constexpr double kCornerRadius = 6;
constexpr double kTitleSize = 20;
}  // namespace

std::shared_ptr<ui::Button> ThemeButton::create(const std::string& title, const ui::Rect& frame) {
    auto button = ui::Button::create(ui::ButtonType::Custom, frame);
    button->setTitle(title);
    button->setTitleColor(ui::Color::white());
    button->titleLabel().setFont(ui::Font::system(kTitleSize));
    button->setBackgroundColor(Common::colorWithHex_alpha(kThemeGreen, 1));
    button->setCornerRadius(kCornerRadius);
    return button;
}

}  // namespace common
