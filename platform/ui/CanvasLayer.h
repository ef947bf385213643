#pragma once

#include <cstddef>

#include "ui/Geometry.h"

namespace ui {

// Something painted once off screen and drawn again as often as needed (a map tile): the canvas
// that made it keeps its pixels. Drawn with Canvas::drawLayer on a canvas of the same kind.
class CanvasLayer {
  public:
    virtual ~CanvasLayer() = default;
    // Its size in points.
    virtual Size size() const = 0;
    // The memory its pixels take, in bytes (0 for a layer that keeps no pixels).
    virtual std::size_t byteCount() const = 0;
};

}  // namespace ui
