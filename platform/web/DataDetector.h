#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "web/DataDetectorTypes.h"

namespace web {

// Finds what a person would want to tap in plain text: mainland telephone numbers (service
// numbers such as 400-820-0000, mobile numbers, numbers with an area code) and http(s) web
// addresses.
class DataDetector {
  public:
    struct Found {
        // Byte offsets into the text searched.
        std::size_t begin = 0;
        std::size_t end = 0;
        // Where a tap goes: "tel:" with the digits alone, or the address itself.
        std::string url;

        friend bool operator==(const Found&, const Found&) = default;
    };

    explicit DataDetector(DataDetectorTypes types) : types_(types) {}

    // Everything found in `text` (UTF-8), left to right, none overlapping another.
    std::vector<Found> find(std::string_view text) const;

  private:
    DataDetectorTypes types_;
};

}  // namespace web
