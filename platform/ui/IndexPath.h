#pragma once

#include <compare>
#include <ostream>

namespace ui {

// A row of a table: its section and its row within the section. Ordered section first.
struct IndexPath {
    int section = 0;
    int row = 0;

    friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const IndexPath& path) {
    return os << "[" << path.section << ", " << path.row << "]";
}

}  // namespace ui
