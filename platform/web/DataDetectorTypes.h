#pragma once

namespace web {

// What a web view turns into links in a page's text. Telephone numbers and web addresses are
// found; street addresses and calendar events are accepted and found nowhere, since nothing here
// could open them.
enum class DataDetectorTypes : unsigned {
    None = 0,
    PhoneNumber = 1u << 0,
    Link = 1u << 1,
    Address = 1u << 2,
    CalendarEvent = 1u << 3,
    All = ~0u,
};

constexpr DataDetectorTypes operator|(DataDetectorTypes a, DataDetectorTypes b) {
    return static_cast<DataDetectorTypes>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool contains(DataDetectorTypes types, DataDetectorTypes type) {
    return (static_cast<unsigned>(types) & static_cast<unsigned>(type)) != 0;
}

}  // namespace web
