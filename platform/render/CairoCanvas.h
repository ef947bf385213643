#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include <cairo.h>

#include "ui/Canvas.h"

namespace render {

// The ui::Canvas of the rendering library: paints on a cairo context whose user space is in
// points (the caller scales it for the device). Opacity set with multiplyAlpha is applied to each
// painted colour and image; saves and restores nest it with cairo's own state.
class CairoCanvas : public ui::Canvas {
  public:
    // Paints on `cr`, which must outlive the canvas.
    explicit CairoCanvas(cairo_t* cr);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    void save() override;
    void restore() override;
    void translate(double dx, double dy) override;
    void scale(double sx, double sy) override;
    void multiplyAlpha(double alpha) override;
    void clip(const ui::Rect& rect, double cornerRadius) override;

    void fillRect(const ui::Rect& rect, const ui::Color& color, double cornerRadius = 0) override;
    void fillRects(std::span<const ui::Rect> rects, const ui::Color& color) override;
    void strokeRect(const ui::Rect& rect, const ui::Color& color, double lineWidth,
                    double cornerRadius = 0) override;
    void drawLine(ui::Point from, ui::Point to, const ui::Color& color, double lineWidth) override;
    void fillEllipse(const ui::Rect& rect, const ui::Color& color) override;
    void drawText(const std::string& text, const ui::Rect& box,
                  const ui::TextStyle& style) override;
    void drawImage(const ui::Image& image, const ui::Rect& rect) override;
    void fillPath(const ui::Path& path, const ui::Color& color) override;
    void strokePath(const ui::Path& path, const ui::StrokeStyle& style) override;
    std::shared_ptr<ui::CanvasLayer> makeLayer(
        ui::Size size, bool opaque, const std::function<void(ui::Canvas&)>& paint) override;
    void drawLayer(const ui::CanvasLayer& layer, const ui::Rect& rect) override;
    double secondsLeftInFrame() const override;

    // Ends the frame `seconds` from now, as the interactive window's frame budget; without one
    // the frame has all the time it needs.
    void setFrameBudget(double seconds);

    // The current opacity multiplier (1 when nothing was multiplied).
    double alpha() const { return alphaStack_.back(); }
    // Whether any of `rect` (in current user space) lies inside the current clip; lets the
    // painter skip views that are scrolled or clipped away.
    bool isVisible(const ui::Rect& rect) const;

  private:
    void addRectPath(const ui::Rect& rect, double cornerRadius);
    void addPath(const ui::Path& path);
    // Device pixels per point of the current user space.
    double deviceScale() const;
    // Sets `color` as the source, multiplied by the current opacity; false when nothing would show.
    bool setSource(const ui::Color& color);

    cairo_t* cr_;
    std::vector<double> alphaStack_{1.0};
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};

}  // namespace render
