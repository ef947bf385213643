#include "render/CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/DecodedImage.h"
#include "render/ImageCache.h"
#include "render/TextLayout.h"
#include "ui/Image.h"

namespace render {

CairoCanvas::CairoCanvas(cairo_t* cr) : cr_(cr) {
    cairo_save(cr_);
}

// Leaves the context as it was given, whatever saves the painting left open.
CairoCanvas::~CairoCanvas() {
    while (alphaStack_.size() > 1) {
        restore();
    }
    cairo_restore(cr_);
}

void CairoCanvas::save() {
    cairo_save(cr_);
    alphaStack_.push_back(alphaStack_.back());
}

void CairoCanvas::restore() {
    // An unbalanced restore must not pop the state this canvas was given.
    if (alphaStack_.size() <= 1) {
        return;
    }
    alphaStack_.pop_back();
    cairo_restore(cr_);
}

void CairoCanvas::translate(double dx, double dy) {
    cairo_translate(cr_, dx, dy);
}

void CairoCanvas::multiplyAlpha(double alpha) {
    alphaStack_.back() *= std::clamp(alpha, 0.0, 1.0);
}

void CairoCanvas::clip(const ui::Rect& rect, double cornerRadius) {
    addRectPath(rect, cornerRadius);
    cairo_clip(cr_);
}

bool CairoCanvas::isVisible(const ui::Rect& rect) const {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
    return rect.intersects({x0, y0, x1 - x0, y1 - y0});
}

void CairoCanvas::addRectPath(const ui::Rect& rect, double cornerRadius) {
    double radius = std::min({cornerRadius, rect.width() / 2, rect.height() / 2});
    if (radius <= 0) {
        cairo_rectangle(cr_, rect.x(), rect.y(), rect.width(), rect.height());
        return;
    }
    constexpr double kQuarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, rect.maxX() - radius, rect.minY() + radius, radius, -kQuarter, 0);
    cairo_arc(cr_, rect.maxX() - radius, rect.maxY() - radius, radius, 0, kQuarter);
    cairo_arc(cr_, rect.minX() + radius, rect.maxY() - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cr_, rect.minX() + radius, rect.minY() + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr_);
}

bool CairoCanvas::setSource(const ui::Color& color) {
    double alpha = color.alpha * alphaStack_.back();
    if (alpha <= 0) {
        return false;
    }
    cairo_set_source_rgba(cr_, color.red, color.green, color.blue, alpha);
    return true;
}

void CairoCanvas::fillRect(const ui::Rect& rect, const ui::Color& color, double cornerRadius) {
    if (rect.isEmpty() || !setSource(color)) {
        return;
    }
    addRectPath(rect, cornerRadius);
    cairo_fill(cr_);
}

void CairoCanvas::strokeRect(const ui::Rect& rect, const ui::Color& color, double lineWidth,
                             double cornerRadius) {
    if (rect.isEmpty() || lineWidth <= 0 || !setSource(color)) {
        return;
    }
    addRectPath(rect, cornerRadius);
    cairo_set_line_width(cr_, lineWidth);
    cairo_stroke(cr_);
}

void CairoCanvas::drawLine(ui::Point from, ui::Point to, const ui::Color& color, double lineWidth) {
    if (lineWidth <= 0 || !setSource(color)) {
        return;
    }
    cairo_move_to(cr_, from.x, from.y);
    cairo_line_to(cr_, to.x, to.y);
    cairo_set_line_width(cr_, lineWidth);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr_);
}

void CairoCanvas::fillEllipse(const ui::Rect& rect, const ui::Color& color) {
    if (rect.isEmpty() || !setSource(color)) {
        return;
    }
    cairo_save(cr_);
    cairo_translate(cr_, rect.midX(), rect.midY());
    cairo_scale(cr_, rect.width() / 2, rect.height() / 2);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr_);
    cairo_fill(cr_);
}

void CairoCanvas::drawText(const std::string& text, const ui::Rect& box,
                           const ui::TextStyle& style) {
    if (text.empty() || box.width() <= 0) {
        return;
    }
    ui::Color color = style.color.withAlpha(style.color.alpha * alphaStack_.back());
    TextLayout(text, style, box.width(), box.height()).paint(cr_, box, color);
}

void CairoCanvas::drawImage(const ui::Image& image, const ui::Rect& rect) {
    if (rect.isEmpty() || alphaStack_.back() <= 0) {
        return;
    }
    switch (image.kind()) {
        case ui::Image::Kind::Empty:
            return;
        case ui::Image::Kind::SolidColor:
            fillRect(rect, image.color());
            return;
        case ui::Image::Kind::File:
            if (auto decoded = ImageCache::shared().load(image.path())) {
                decoded->paint(cr_, rect, alphaStack_.back());
            }
            return;
        case ui::Image::Kind::Pixels:
            // Pixel images are rare (a chosen photo) and small on screen; converting them at each
            // paint keeps no cache keyed by an address that a later image could reuse.
            if (auto decoded = DecodedImage::fromRgba(image.pixels().data(), image.pixels().size(),
                                                      image.pixelWidth(), image.pixelHeight())) {
                decoded->paint(cr_, rect, alphaStack_.back());
            }
            return;
    }
}

}  // namespace render
