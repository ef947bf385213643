#pragma once

#include <optional>
#include <vector>

#include "ui/Geometry.h"
#include "ui/IndexPath.h"

namespace ui {

// Where everything of a table goes, top to bottom: the table's header view, then each section's
// header, rows and footer, then the table's footer view. All rectangles span the table's width.
class TableGeometry {
  public:
    struct SectionHeights {
        double header = 0;
        std::vector<double> rows;
        double footer = 0;
    };

    TableGeometry() = default;
    TableGeometry(double width, double tableHeaderHeight,
                  const std::vector<SectionHeights>& sections, double tableFooterHeight);

    int numberOfSections() const { return static_cast<int>(sections_.size()); }
    // 0 for a section that does not exist.
    int numberOfRows(int section) const;
    bool contains(const IndexPath& path) const;

    // Empty rectangles for anything that does not exist.
    Rect rowRect(const IndexPath& path) const;
    Rect headerRect(int section) const;
    Rect footerRect(int section) const;
    const Rect& tableHeaderRect() const { return tableHeader_; }
    const Rect& tableFooterRect() const { return tableFooter_; }
    double contentHeight() const { return tableFooter_.maxY(); }
    // The bottom of the last row, or of whatever comes before where rows would be.
    double rowsBottom() const;

    std::optional<IndexPath> indexPathAt(Point point) const;
    // The rows that meet `area`, in order.
    std::vector<IndexPath> indexPathsIn(const Rect& area) const;

  private:
    struct Section {
        Rect header;
        std::vector<Rect> rows;
        Rect footer;
    };

    const Section* section(int index) const;

    std::vector<Section> sections_;
    Rect tableHeader_;
    Rect tableFooter_;
};

}  // namespace ui
