#pragma once

#include <cstddef>
#include <vector>

#include "ui/Geometry.h"

namespace ui {

// A shape of straight segments, as a map's roads, rivers and areas are: subpaths, each begun by
// moveTo, continued by lineTo, and closed or left open.
//
//   ui::Path river;  river.moveTo({0, 10});  river.lineTo({40, 12});  canvas.strokePath(river,
//   style);
class Path {
  public:
    struct Subpath {
        std::size_t begin = 0;  // index of its first point
        std::size_t end = 0;    // one past its last point
        bool closed = false;
    };

    void moveTo(Point p);
    // A lineTo without a moveTo before it begins a subpath at `p`.
    void lineTo(Point p);
    // Closes the current subpath; a closed subpath is not continued by a later lineTo.
    void close();
    void clear();

    bool isEmpty() const { return points_.empty(); }
    const std::vector<Point>& points() const { return points_; }
    const std::vector<Subpath>& subpaths() const { return subpaths_; }
    // The smallest rectangle holding every point ((0, 0, 0, 0) for an empty path).
    Rect bounds() const;

  private:
    std::vector<Point> points_;
    std::vector<Subpath> subpaths_;
};

}  // namespace ui
