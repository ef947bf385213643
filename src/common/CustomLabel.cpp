/*
 * Creates CustomLabel through a shared pointer; the constructor sets the 13-point system font, the
 * Theme green and centred alignment, which callers can change afterwards.
 */
#include "common/CustomLabel.h"
#include "common/Theme.h"

namespace common {

namespace {
constexpr double kFontSize = 13;
}  // namespace

std::shared_ptr<CustomLabel> CustomLabel::create(const ui::Rect& frame) {
    return std::shared_ptr<CustomLabel>(new CustomLabel(frame));
}

CustomLabel::CustomLabel(const ui::Rect& frame) : ui::Label(frame) {
    setFont(ui::Font::system(kFontSize));
    setTextColor(Theme::green());
    setTextAlignment(ui::TextAlignment::Center);
}

}  // namespace common
