#pragma once

#include "ui/Geometry.h"

namespace ui {

// How an image view places its image in its bounds.
enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center };

// The rectangle an image of `imageSize` covers when placed in `bounds` with `mode`; it may reach
// beyond the bounds (AspectFill, Center), so the painter clips.
Rect placeContent(ContentMode mode, Size imageSize, const Rect& bounds);

}  // namespace ui
