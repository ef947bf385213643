/*
 * Renders a layer once, at construction: it sizes an image surface in device pixels, paints it
 * through its own CairoCanvas, and reports the surface's memory size.
 */
#include "render/CairoLayer.h"

#include <algorithm>
#include <cmath>

#include "render/CairoCanvas.h"

namespace render {

CairoLayer::CairoLayer(ui::Size size, double scale, bool opaque,
                       const std::function<void(ui::Canvas&)>& paint)
    : size_(size) {
    // Pixel sizes are rounded up and kept at least 1: 10.5 points at scale 2 give 21 pixels, and a
    // zero width gives 1.
    int width = std::max(1, static_cast<int>(std::ceil(size.width * scale)));
    int height = std::max(1, static_cast<int>(std::ceil(size.height * scale)));
    surface_.reset(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                              width, height));
    cairo_surface_set_device_scale(surface_.get(), scale, scale);
    CairoContextPtr cr(cairo_create(surface_.get()));
    {
        // The inner scope runs the canvas destructor, which restores the context, before the
        // surface is flushed.
        CairoCanvas canvas(cr.get());
        paint(canvas);
    }
    cairo_surface_flush(surface_.get());
}

std::size_t CairoLayer::byteCount() const {
    // Stride times height counts the padding at the end of each row as well.
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface_.get())) *
           static_cast<std::size_t>(cairo_image_surface_get_height(surface_.get()));
}

}  // namespace render
