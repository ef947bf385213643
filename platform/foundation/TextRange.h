#pragma once

#include <cstddef>

namespace foundation {

// A range of a text counted in UTF-16 code units, the way the platform counts characters: an
// emoji outside the basic plane is two units, a CJK character one.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;

    std::size_t end() const { return location + length; }
    bool operator==(const TextRange&) const = default;
};

}  // namespace foundation
