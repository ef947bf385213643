/*
 * Supplies the default behaviour behind Canvas and TextMeasurer. Until a real measurer is
 * installed, a headless estimate walks the UTF-8 code points and breaks lines by width. Metrics
 * and caret placement are estimated from the font size as well. Default layers keep their paint
 * function and are drawn by running it again, and path calls draw nothing.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <unicode/utf8.h>

namespace ui {

namespace {

// The layer of a canvas without pixels: it keeps how to paint itself.
class ReplayedLayer : public CanvasLayer {
  public:
    ReplayedLayer(Size size, std::function<void(Canvas&)> paint)
        : size_(size), paint_(std::move(paint)) {}

    Size size() const override { return size_; }
    // The layer holds no pixels, so it reports no memory.
    std::size_t byteCount() const override { return 0; }
    void replay(Canvas& canvas) const { paint_(canvas); }

  private:
    Size size_;
    std::function<void(Canvas&)> paint_;
};

// Headless estimate: CJK characters are a full em wide, others a little over half an em; lines
// break before the character that would not fit.
struct EstimatedLayout {
    double widest = 0;
    double lastLineWidth = 0;
    int lines = 1;
    double lineHeight = 0;
};

EstimatedLayout estimateLayout(const std::string& text, const TextStyle& style, double maxWidth) {
    double em = style.font.pointSize;
    EstimatedLayout layout;
    layout.lineHeight = std::ceil(em * 1.2);
    double& width = layout.lastLineWidth;
    int32_t i = 0;
    auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(text.data(), i, length, c);
        if (c == '\n') {
            layout.widest = std::max(layout.widest, width);
            width = 0;
            ++layout.lines;
            continue;
        }
        double advance = c >= 0x2E80 ? em : em * 0.55;
        // The width check lets a line that is still empty take a character wider than maxWidth,
        // instead of adding empty lines. At 10 points with maxWidth 10, "ab" becomes two lines of
        // 5.5 each.
        if (maxWidth > 0 && width + advance > maxWidth && width > 0) {
            layout.widest = std::max(layout.widest, width);
            width = 0;
            ++layout.lines;
        }
        width += advance;
    }
    layout.widest = std::max(layout.widest, width);
    return layout;
}

class EstimatingMeasurer : public TextMeasurer {
  public:
    Size measure(const std::string& text, const TextStyle& style, double maxWidth) const override {
        EstimatedLayout layout = estimateLayout(text, style, maxWidth);
        int lines = layout.lines;
        if (style.numberOfLines > 0) {
            // A numberOfLines of 0 leaves the line count uncapped.
            lines = std::min(lines, style.numberOfLines);
        }
        return {std::ceil(layout.widest), layout.lineHeight * lines};
    }
};

const EstimatingMeasurer gEstimate;
const TextMeasurer* gCurrent = &gEstimate;

}  // namespace

const TextMeasurer& TextMeasurer::current() {
    return *gCurrent;
}

FontMetrics TextMeasurer::metrics(const Font& font) const {
    double em = font.pointSize > 0 ? font.pointSize : 1;
    // A size of 0 or less counts as 1 point; 10 points gives ascent 9, descent 3, line height 12
    // and x-height 5.
    return {em * 0.9, em * 0.3, std::ceil(em * 1.2), em * 0.5};
}

Rect TextMeasurer::caretAfterText(const std::string& text, const TextStyle& style,
                                  double maxWidth) const {
    EstimatedLayout layout = estimateLayout(text, style, maxWidth);
    // The caret's top is the top of the last line, so with three lines of 18 points it stands at y
    // 36.
    return {layout.lastLineWidth, layout.lineHeight * (layout.lines - 1), 0, layout.lineHeight};
}

void TextMeasurer::install(const TextMeasurer* measurer) {
    // The measurer is kept by raw pointer, so it must stay alive while it is installed.
    gCurrent = measurer ? measurer : &gEstimate;
}

void Canvas::fillRects(std::span<const Rect> rects, const Color& color) {
    for (const Rect& rect : rects) {
        fillRect(rect, color);
    }
}

void Canvas::fillPath(const Path&, const Color&) {}

void Canvas::strokePath(const Path&, const StrokeStyle&) {}

std::shared_ptr<CanvasLayer> Canvas::makeLayer(Size size, bool,
                                               const std::function<void(Canvas&)>& paint) {
    return std::make_shared<ReplayedLayer>(size, paint);
}

void Canvas::drawLayer(const CanvasLayer& layer, const Rect& rect) {
    const auto* replayed = dynamic_cast<const ReplayedLayer*>(&layer);
    // Only layers from the default makeLayer can be replayed, and any other layer is skipped, so a
    // canvas with layers of its own overrides both methods.
    if (replayed == nullptr) {
        return;
    }
    save();
    clip(rect, 0);
    // The replay paints at the rect's origin, clipped to the rect.
    translate(rect.x(), rect.y());
    replayed->replay(*this);
    restore();
}

}  // namespace ui
