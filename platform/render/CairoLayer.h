#pragma once

#include <functional>

#include <cairo.h>

#include "render/CairoHandles.h"
#include "ui/Canvas.h"

namespace render {

// A layer of CairoCanvas: an image surface at the device scale of the canvas that made it,
// painted once through a CairoCanvas of its own.
class CairoLayer : public ui::CanvasLayer {
  public:
    // A layer of `size` points at `scale` pixels a point, painted by `paint`; RGB only when
    // `opaque`, which halves nothing but lets cairo copy it without blending.
    CairoLayer(ui::Size size, double scale, bool opaque,
               const std::function<void(ui::Canvas&)>& paint);

    ui::Size size() const override { return size_; }
    std::size_t byteCount() const override;
    cairo_surface_t* surface() const { return surface_.get(); }

  private:
    ui::Size size_;
    CairoSurfacePtr surface_;
};

}  // namespace render
