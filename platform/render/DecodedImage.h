#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <cairo.h>

#include "render/CairoHandles.h"
#include "ui/Geometry.h"

typedef struct _RsvgHandle RsvgHandle;

namespace render {

// A picture ready to paint: an SVG document kept as vectors (rendered afresh for each device
// size it is shown at, so icons stay sharp at any scale) or a raster surface (PNG files and
// pixel buffers).
class DecodedImage {
  public:
    // Decodes an .svg with librsvg or a .png with cairo; nullptr when the file is missing or is
    // not a readable picture.
    static std::shared_ptr<const DecodedImage> fromFile(const std::string& path);
    // Copies straight (not premultiplied) RGBA pixels, four bytes each, rows without padding;
    // nullptr when the sizes are not positive or the buffer is too short.
    static std::shared_ptr<const DecodedImage> fromRgba(const std::uint8_t* pixels,
                                                        std::size_t length, int width, int height);

    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;

    // The natural size: the SVG's own width and height, or the raster's pixel count.
    ui::Size size() const { return size_; }

    // Paints the whole picture scaled into `rect` of the context's user space.
    void paint(cairo_t* cr, const ui::Rect& rect, double alpha) const;

  private:
    DecodedImage(GObjectPtr<RsvgHandle> svg, ui::Size size);
    DecodedImage(CairoSurfacePtr raster, ui::Size size);

    static std::shared_ptr<const DecodedImage> fromSvg(const std::string& path);
    static std::shared_ptr<const DecodedImage> fromPng(const std::string& path);
    // The SVG rendered at `width` x `height` pixels, kept for the next paint at that size;
    // nullptr for sizes that cannot or should not be rendered.
    cairo_surface_t* svgAtPixelSize(int width, int height) const;
    static void paintSurface(cairo_t* cr, cairo_surface_t* surface, ui::Size surfaceSize,
                             const ui::Rect& rect, double alpha);

    // A picture larger than this on a side is a layout mistake, not something to allocate.
    static constexpr int kLargestRender = 8192;

    GObjectPtr<RsvgHandle> svg_;
    CairoSurfacePtr raster_;
    ui::Size size_;
    // The last rendering of the SVG; painting is main-thread only, so a const paint may refresh it.
    mutable CairoSurfacePtr rendered_;
};

}  // namespace render
