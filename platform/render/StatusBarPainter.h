#pragma once

#include <string>

#include <cairo.h>

#include "render/Bitmap.h"

namespace render {

// The phone's status bar strip over the top of the screen: the time of day in the middle and a
// battery on the right, white over a dark picture and black over a light one.
class StatusBarPainter {
  public:
    // The strip's height in points.
    static constexpr double kHeight = 20;

    // Paints over what `bitmap` already shows; `cr` paints on `bitmap` in points (scaled by
    // `scale`), `width` is the screen's width in points.
    void paint(cairo_t* cr, const Bitmap& bitmap, double width, double scale) const;

    // Whether the strip's part of `bitmap` is dark on average, so that white shows on it.
    static bool isDarkBehind(const Bitmap& bitmap, double scale);
    // The local time of day as the strip shows it ("9:41").
    static std::string timeOfDay();
};

}  // namespace render
