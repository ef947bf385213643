/*
 * Maps each ui::Canvas call onto cairo path, fill and stroke calls, keeping a stack of opacity
 * multipliers that grows on save and shrinks on restore alongside cairo's own state. Every colour
 * passes through setSource, which applies the top multiplier and skips work that would not show.
 * Images, layers and text take the same multiplier when painted. Layers are rendered at the
 * canvas's device scale, and a frame budget reports how much painting time is left.
 */
#include "render/CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "render/CairoLayer.h"
#include "render/DecodedImage.h"
#include "render/ImageCache.h"
#include "render/TextLayout.h"
#include "ui/Image.h"

namespace render {

// This save pairs with the restore in the destructor; the opacity stack starts with the single
// entry 1.0, which stands for this outermost save.
CairoCanvas::CairoCanvas(cairo_t* cr) : cr_(cr) {
    cairo_save(cr_);
}

// Leaves the context as it was given, whatever saves the painting left open.
CairoCanvas::~CairoCanvas() {
    // Each stack entry above the first matches one cairo_save made by save().
    while (alphaStack_.size() > 1) {
        restore();
    }
    cairo_restore(cr_);
}

void CairoCanvas::save() {
    cairo_save(cr_);
    // The new level starts from the current opacity, so a multiplyAlpha made after this save is
    // undone by the matching restore.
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

void CairoCanvas::scale(double sx, double sy) {
    cairo_scale(cr_, sx, sy);
}

void CairoCanvas::multiplyAlpha(double alpha) {
    // Multipliers compound within a level: 0.5 and then 0.5 leave 0.25; values outside 0 to 1 are
    // clamped first.
    alphaStack_.back() *= std::clamp(alpha, 0.0, 1.0);
}

void CairoCanvas::clip(const ui::Rect& rect, double cornerRadius) {
    addRectPath(rect, cornerRadius);
    // The new clip is intersected with the current one and is only undone by a restore.
    cairo_clip(cr_);
}

bool CairoCanvas::isVisible(const ui::Rect& rect) const {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    // The extents are reported in the current user space, the same space as `rect`.
    cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
    return rect.intersects({x0, y0, x1 - x0, y1 - y0});
}

void CairoCanvas::addRectPath(const ui::Rect& rect, double cornerRadius) {
    // The radius is capped at half the shorter side: a 100×20 rectangle with radius 15 gets 10, a
    // pill shape.
    double radius = std::min({cornerRadius, rect.width() / 2, rect.height() / 2});
    if (radius <= 0) {
        cairo_rectangle(cr_, rect.x(), rect.y(), rect.width(), rect.height());
        return;
    }
    constexpr double kQuarter = std::numbers::pi / 2;
    // Starting a new sub-path keeps the first arc from being joined to the path's current point;
    // the four arcs run clockwise from the top-right corner.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, rect.maxX() - radius, rect.minY() + radius, radius, -kQuarter, 0);
    cairo_arc(cr_, rect.maxX() - radius, rect.maxY() - radius, radius, 0, kQuarter);
    cairo_arc(cr_, rect.minX() + radius, rect.maxY() - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cr_, rect.minX() + radius, rect.minY() + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr_);
}

bool CairoCanvas::setSource(const ui::Color& color) {
    // Returning false before any path is built means nothing is left in the context's path for the
    // next call.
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

void CairoCanvas::fillRects(std::span<const ui::Rect> rects, const ui::Color& color) {
    // Empty rectangles are skipped, so an empty span fills an empty path and paints nothing.
    if (!setSource(color)) {
        return;
    }
    for (const ui::Rect& rect : rects) {
        if (!rect.isEmpty()) {
            cairo_rectangle(cr_, rect.x(), rect.y(), rect.width(), rect.height());
        }
    }
    // One path whose rectangles all turn the same way: by the winding rule, overlaps are filled
    // once (a path filled before may have left the even-odd rule set).
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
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
    // Butt caps end the line exactly at its two endpoints.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr_);
}

void CairoCanvas::fillEllipse(const ui::Rect& rect, const ui::Color& color) {
    if (rect.isEmpty() || !setSource(color)) {
        return;
    }
    // Only the path is built under the scale; cairo keeps it in device space, so the restore
    // before filling leaves later calls with the canvas's own transform.
    cairo_save(cr_);
    cairo_translate(cr_, rect.midX(), rect.midY());
    cairo_scale(cr_, rect.width() / 2, rect.height() / 2);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr_);
    cairo_fill(cr_);
}

void CairoCanvas::drawText(const std::string& text, const ui::Rect& box,
                           const ui::TextStyle& style) {
    // Only the box's width is checked; the layout receives the height as given.
    if (text.empty() || box.width() <= 0) {
        return;
    }
    const double alpha = alphaStack_.back();
    ui::Color color = style.color.withAlpha(style.color.alpha * alpha);
    // With no colour runs or no fading, the style is used unchanged and nothing is copied.
    if (style.colorRuns.empty() || alpha == 1) {
        TextLayout(text, style, box.width(), box.height()).paint(cr_, box, color);
        return;
    }
    // Runs fade with everything else painted here.
    ui::TextStyle faded = style;
    for (auto& run : faded.colorRuns) {
        run.color.alpha *= alpha;
    }
    TextLayout(text, faded, box.width(), box.height()).paint(cr_, box, color);
}

void CairoCanvas::drawImage(const ui::Image& image, const ui::Rect& rect) {
    // A fully faded canvas skips the image cache lookup and decoding altogether.
    if (rect.isEmpty() || alphaStack_.back() <= 0) {
        return;
    }
    switch (image.kind()) {
        case ui::Image::Kind::Empty:
            return;
        case ui::Image::Kind::SolidColor:
            // fillRect applies the opacity itself through setSource.
            fillRect(rect, image.color());
            return;
        case ui::Image::Kind::File:
            // A file that cannot be loaded paints nothing.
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

void CairoCanvas::addPath(const ui::Path& path) {
    const auto& points = path.points();
    for (const auto& subpath : path.subpaths()) {
        // Each subpath begins with its own move_to, so separate subpaths are not joined by a line.
        cairo_move_to(cr_, points[subpath.begin].x, points[subpath.begin].y);
        for (std::size_t i = subpath.begin + 1; i < subpath.end; ++i) {
            cairo_line_to(cr_, points[i].x, points[i].y);
        }
        if (subpath.closed) {
            cairo_close_path(cr_);
        }
    }
}

void CairoCanvas::fillPath(const ui::Path& path, const ui::Color& color) {
    if (path.isEmpty() || !setSource(color)) {
        return;
    }
    addPath(path);
    // Under the even-odd rule, a subpath inside another punches a hole in it.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr_);
}

void CairoCanvas::strokePath(const ui::Path& path, const ui::StrokeStyle& style) {
    if (path.isEmpty() || style.width <= 0 || !setSource(style.color)) {
        return;
    }
    // These tables are indexed by the numeric values of the cap and join enumerations, so their
    // order must follow those enums.
    static constexpr cairo_line_cap_t kCaps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND,
                                                 CAIRO_LINE_CAP_SQUARE};
    static constexpr cairo_line_join_t kJoins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                                   CAIRO_LINE_JOIN_BEVEL};
    addPath(path);
    cairo_set_line_width(cr_, style.width);
    cairo_set_line_cap(cr_, kCaps[static_cast<int>(style.cap)]);
    cairo_set_line_join(cr_, kJoins[static_cast<int>(style.join)]);
    cairo_set_dash(cr_, style.dashes.data(), static_cast<int>(style.dashes.size()), 0);
    cairo_stroke(cr_);
    // Clearing the dash pattern keeps later strokes on this context solid.
    cairo_set_dash(cr_, nullptr, 0, 0);
}

double CairoCanvas::deviceScale() const {
    double dx = 1;
    double dy = 0;
    // Mapping a unit x distance into device space, and taking its length with hypot, gives the
    // context's scale even under rotation. It is then multiplied by the surface's device scale and
    // floored at 1: a context scale of 2 gives 2, and 0.5 gives 1.
    cairo_user_to_device_distance(cr_, &dx, &dy);
    double scale = std::hypot(dx, dy);
    double surfaceX = 1;
    double surfaceY = 1;
    cairo_surface_get_device_scale(cairo_get_target(cr_), &surfaceX, &surfaceY);
    return std::max(1.0, scale * surfaceX);
}

std::shared_ptr<ui::CanvasLayer> CairoCanvas::makeLayer(
    ui::Size size, bool opaque, const std::function<void(ui::Canvas&)>& paint) {
    // Creating the layer at this scale makes its pixels match the target's, so drawing it back at
    // its own size needs no smoothing.
    return std::make_shared<CairoLayer>(size, deviceScale(), opaque, paint);
}

void CairoCanvas::drawLayer(const ui::CanvasLayer& layer, const ui::Rect& rect) {
    const auto* cairoLayer = dynamic_cast<const CairoLayer*>(&layer);
    if (cairoLayer == nullptr || rect.isEmpty() || alphaStack_.back() <= 0) {
        return;
    }
    ui::Size size = layer.size();
    // Differences up to 1e-6 points still count as the layer's own size.
    bool scaled =
        std::abs(rect.width() - size.width) > 1e-6 || std::abs(rect.height() - size.height) > 1e-6;
    cairo_save(cr_);
    cairo_rectangle(cr_, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(cr_);
    cairo_translate(cr_, rect.x(), rect.y());
    // The layer's size in points is stretched onto `rect`, and the clip set above keeps any
    // rounding from spilling outside it.
    cairo_scale(cr_, rect.width() / size.width, rect.height() / size.height);
    cairo_set_source_surface(cr_, cairoLayer->surface(), 0, 0);
    // A layer shown at its own size is copied pixel for pixel; a scaled one (a tile of another
    // zoom standing in for a moment) is smoothed.
    cairo_pattern_set_filter(cairo_get_source(cr_), scaled ? CAIRO_FILTER_GOOD : CAIRO_FILTER_FAST);
    cairo_paint_with_alpha(cr_, alphaStack_.back());
    cairo_restore(cr_);
}

void CairoCanvas::setFrameBudget(double seconds) {
    // A negative budget is clamped to zero, so the frame is out of time at once.
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(std::max(0.0, seconds)));
}

double CairoCanvas::secondsLeftInFrame() const {
    if (!deadline_) {
        // Infinity stands for an unlimited frame, when setFrameBudget was never called.
        return std::numeric_limits<double>::infinity();
    }
    // The result turns negative once the deadline has passed.
    return std::chrono::duration<double>(*deadline_ - std::chrono::steady_clock::now()).count();
}

}  // namespace render
