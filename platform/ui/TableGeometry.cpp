/*
 * Computes every rectangle of a table once, in the constructor, by stacking heights down from y =
 * 0, then answers lookups from the stored rectangles. Index checks go through section(), so a
 * section or row out of range gives 0, false or an empty rectangle instead of reading past the
 * vectors. indexPathsIn depends on each section's rows being sorted by y without overlap, which
 * the stacking ensures.
 */
#include "ui/TableGeometry.h"

#include <algorithm>

namespace ui {

TableGeometry::TableGeometry(double width, double tableHeaderHeight,
                             const std::vector<SectionHeights>& sections,
                             double tableFooterHeight) {
    // The lambda carries the running y; negative heights become 0 so nothing goes upward. Example:
    // table header 44, section header 22, rows 44 and 44 give 0 to 44, 44 to 66, 66 to 110 and 110
    // to 154.
    auto take = [width, y = 0.0](double height) mutable {
        Rect rect{0, y, width, std::max(height, 0.0)};
        y = rect.maxY();
        return rect;
    };
    tableHeader_ = take(tableHeaderHeight);
    for (const auto& heights : sections) {
        Section section;
        section.header = take(heights.header);
        for (double row : heights.rows) {
            section.rows.push_back(take(row));
        }
        section.footer = take(heights.footer);
        sections_.push_back(std::move(section));
    }
    tableFooter_ = take(tableFooterHeight);
}

const TableGeometry::Section* TableGeometry::section(int index) const {
    if (index < 0 || index >= numberOfSections()) {
        return nullptr;
    }
    return &sections_[static_cast<std::size_t>(index)];
}

int TableGeometry::numberOfRows(int index) const {
    const Section* s = section(index);
    return s ? static_cast<int>(s->rows.size()) : 0;
}

bool TableGeometry::contains(const IndexPath& path) const {
    // numberOfRows is 0 for a missing section, so every row of it fails, including negative
    // sections.
    return path.row >= 0 && path.row < numberOfRows(path.section);
}

Rect TableGeometry::rowRect(const IndexPath& path) const {
    if (!contains(path)) {
        return {};
    }
    return sections_[static_cast<std::size_t>(path.section)]
        .rows[static_cast<std::size_t>(path.row)];
}

Rect TableGeometry::headerRect(int index) const {
    const Section* s = section(index);
    return s ? s->header : Rect{};
}

Rect TableGeometry::footerRect(int index) const {
    const Section* s = section(index);
    return s ? s->footer : Rect{};
}

double TableGeometry::rowsBottom() const {
    // Walks back to the last section that has rows; when no section has any, the table header's
    // bottom is used, ignoring section headers and footers.
    for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
        if (!it->rows.empty()) {
            return it->rows.back().maxY();
        }
    }
    return tableHeader_.maxY();
}

std::optional<IndexPath> TableGeometry::indexPathAt(Point point) const {
    // A zero-size area at the point. On a boundary the lower row wins: with rows 66 to 110 and 110
    // to 154, y = 110 skips the first, whose bottom is not below 110, and takes the second through
    // the zero-height test.
    auto found = indexPathsIn({point.x, point.y, 0, 0});
    if (found.empty()) {
        return std::nullopt;
    }
    return found.front();
}

std::vector<IndexPath> TableGeometry::indexPathsIn(const Rect& area) const {
    std::vector<IndexPath> paths;
    // Each section is searched on its own, so paths come out by section, then row.
    for (int s = 0; s < numberOfSections(); ++s) {
        const auto& rows = sections_[static_cast<std::size_t>(s)].rows;
        // Rows are sorted by y: start at the first one that ends below the area's top.
        auto first = std::upper_bound(rows.begin(), rows.end(), area.minY(),
                                      [](double y, const Rect& row) { return y < row.maxY(); });
        for (auto it = first; it != rows.end() && it->minY() <= area.maxY(); ++it) {
            // Zero-height rows are never reported, and a row starting exactly at the area's bottom
            // counts only for a zero-height area; an area 0 to 66 excludes a row starting at 66.
            if (it->height() > 0 && (it->minY() < area.maxY() || area.height() == 0)) {
                paths.push_back({s, static_cast<int>(it - rows.begin())});
            }
        }
    }
    return paths;
}

}  // namespace ui
