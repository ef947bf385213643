#pragma once

namespace ui {

// The state of a control as a set of bits; Normal is the empty set. Per-state values (a button's
// titles, a segmented control's title colours) are looked up by the whole set.
enum class ControlState : unsigned {
    Normal = 0,
    Highlighted = 1u << 0,
    Disabled = 1u << 1,
    Selected = 1u << 2,
};

constexpr ControlState operator|(ControlState a, ControlState b) {
    return static_cast<ControlState>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool contains(ControlState set, ControlState bit) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(bit)) != 0;
}

// The moments a control reports to its targets.
enum class ControlEvent {
    // A finger went down on an enabled control.
    TouchDown,
    TouchUpInside,
    ValueChanged,
    EditingDidBegin,
    EditingChanged,
    EditingDidEnd,
};

}  // namespace ui
