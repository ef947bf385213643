/*
 * Keeps every point in one flat vector and each subpath as a half-open index range into it. moveTo
 * opens a range, lineTo extends the last open range, and close marks a range so the next lineTo
 * starts a new one.
 */
#include "ui/Path.h"

#include <algorithm>

namespace ui {

void Path::moveTo(Point p) {
    // The range covers just the point pushed next: with 3 points already, begin is 3 and end is 4.
    subpaths_.push_back({points_.size(), points_.size() + 1, false});
    points_.push_back(p);
}

void Path::lineTo(Point p) {
    if (subpaths_.empty() || subpaths_.back().closed) {
        moveTo(p);
        return;
    }
    points_.push_back(p);
    subpaths_.back().end = points_.size();
}

void Path::close() {
    if (!subpaths_.empty()) {
        subpaths_.back().closed = true;
    }
}

void Path::clear() {
    points_.clear();
    subpaths_.clear();
}

Rect Path::bounds() const {
    if (points_.empty()) {
        return {};
    }
    // With a projection, minmax answers the whole points that hold the extreme x, hence the .x
    // below.
    auto [minX, maxX] = std::ranges::minmax(points_, {}, &Point::x);
    auto [minY, maxY] = std::ranges::minmax(points_, {}, &Point::y);
    return {minX.x, minY.y, maxX.x - minX.x, maxY.y - minY.y};
}

}  // namespace ui
