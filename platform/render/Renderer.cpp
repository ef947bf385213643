/*
 * Lays out a view tree, clears a bitmap to white, paints the tree through ViewPainter at device
 * scale, then optionally overlays a status bar.
 */
#include "render/Renderer.h"

#include <cmath>

#include "render/CairoCanvas.h"
#include "render/CairoImageDecoder.h"
#include "render/PangoTextMeasurer.h"
#include "render/StatusBarPainter.h"
#include "render/ViewPainter.h"

namespace render {

void Renderer::installPlatformServices() {
    PangoTextMeasurer::install();
}

// A zero or negative scale falls back to the default.
Renderer::Renderer(double scale) : scale_(scale > 0 ? scale : kDefaultScale) {}

int Renderer::pixelWidth(const ui::View& root) const {
    // 100.25 points at scale 2 are 200.5, rounded up to 201 pixels.
    return static_cast<int>(std::ceil(root.frame().width() * scale_));
}

int Renderer::pixelHeight(const ui::View& root) const {
    return static_cast<int>(std::ceil(root.frame().height() * scale_));
}

Bitmap Renderer::render(ui::View& root) const {
    Bitmap bitmap(pixelWidth(root), pixelHeight(root));
    renderInto(root, bitmap);
    return bitmap;
}

void Renderer::renderInto(ui::View& root, Bitmap& target) const {
    root.layoutIfNeeded();
    CairoContextPtr cr(cairo_create(target.surface()));
    // SOURCE replaces every pixel, clearing what an earlier frame left, then OVER restores normal
    // blending.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    cairo_scale(cr.get(), scale_, scale_);
    {
        CairoCanvas canvas(cr.get());
        if (frameBudget_ > 0) {
            canvas.setFrameBudget(frameBudget_);
        }
        canvas.translate(-root.frame().x(), -root.frame().y());
        ViewPainter(canvas).paint(root);
    }
    if (showsStatusBar_) {
        StatusBarPainter().paint(cr.get(), target, root.frame().width(), scale_);
    }
    // Flushes so the surface's pixels are up to date before callers read them.
    cairo_surface_flush(target.surface());
}

bool Renderer::renderToPNG(ui::View& root, const std::string& path) const {
    return render(root).writePNG(path);
}

}  // namespace render
