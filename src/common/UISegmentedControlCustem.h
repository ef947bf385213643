#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/SegmentedControl.h"

namespace common {

// The application's segmented control: a white bar with a green outline and dividers, rounded
// corners, green titles and a white title on the selected segment.
class UISegmentedControlCustem {
  public:
    UISegmentedControlCustem() = delete;

    // A control with the given back, divider and tint colours. The titles are always green
    // (red 50, green 165, blue 75) and white when selected: the two title colours passed are
    // not used.
    static std::shared_ptr<ui::SegmentedControl>
    customWithItems_frame_backColor_dividerColor_tintColor_normalTitleColor_selectTitleColor(
        const std::vector<std::string>& items, const ui::Rect& frame, const ui::Color& backColor,
        const ui::Color& dividerColor, const ui::Color& tintColor,
        const ui::Color& normalTitleColor, const ui::Color& selectTitleColor);

    // The form the screens use: white back, green divider and tint.
    static std::shared_ptr<ui::SegmentedControl> customWithItems_frame(
        const std::vector<std::string>& items, const ui::Rect& frame);
};

}  // namespace common
