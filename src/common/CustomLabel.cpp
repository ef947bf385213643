#include "common/CustomLabel.h"

namespace common {

namespace {
const ui::Color kLabelGreen = ui::Color::rgb(53, 176, 90);
constexpr double kFontSize = 13;
}  // namespace

std::shared_ptr<CustomLabel> CustomLabel::create(const ui::Rect& frame) {
    return std::shared_ptr<CustomLabel>(new CustomLabel(frame));
}

CustomLabel::CustomLabel(const ui::Rect& frame) : ui::Label(frame) {
    setFont(ui::Font::system(kFontSize));
    setTextColor(kLabelGreen);
    setTextAlignment(ui::TextAlignment::Center);
}

}  // namespace common
