/*
 * Builds the styled segmented controls. The long-named factory sets the colours, the border and
 * the corners on a new control, and the short form calls it with a white back and the control
 * green as both divider and tint.
 */
#include "common/UISegmentedControlCustem.h"
#include "common/Theme.h"

#include "ui/Image.h"

namespace common {

namespace {
constexpr double kCornerRadius = 3;
constexpr double kBorderWidth = 1;
}  // namespace

std::shared_ptr<ui::SegmentedControl> UISegmentedControlCustem::
    customWithItems_frame_backColor_dividerColor_tintColor_normalTitleColor_selectTitleColor(
        const std::vector<std::string>& items, const ui::Rect& frame, const ui::Color& backColor,
        const ui::Color& dividerColor, const ui::Color& tintColor,
        const ui::Color& /*normalTitleColor*/, const ui::Color& /*selectTitleColor*/) {
    auto control = ui::SegmentedControl::create(items);
    control->setFrame(frame);
    control->setBackgroundColor(backColor);
    // The divider colour is used twice, as a one-colour image between the segments and, below, as
    // the outline, so the dividers and the border always match.
    control->setDividerImage(ui::Image::withColor(dividerColor));
    control->setTintColor(tintColor);
    control->setCornerRadius(kCornerRadius);
    // Clipping keeps the segments' backgrounds inside the 3-pt rounded corners.
    control->setClipsToBounds(true);
    control->setBorderWidth(kBorderWidth);
    control->setBorderColor(dividerColor);
    control->setTitleColor(Theme::controlGreen(), ui::ControlState::Normal);
    control->setTitleColor(ui::Color::white(), ui::ControlState::Selected);
    return control;
}

std::shared_ptr<ui::SegmentedControl> UISegmentedControlCustem::customWithItems_frame(
    const std::vector<std::string>& items, const ui::Rect& frame) {
    return customWithItems_frame_backColor_dividerColor_tintColor_normalTitleColor_selectTitleColor(
        items, frame, ui::Color::white(), Theme::controlGreen(), Theme::controlGreen(),
        ui::Color::black(), ui::Color::white());
}

}  // namespace common
