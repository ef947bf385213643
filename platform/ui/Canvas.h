#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/TextRange.h"
#include "ui/CanvasLayer.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Path.h"
#include "ui/StrokeStyle.h"

namespace ui {

class Image;

// A part of a text painted in a colour of its own, counted in UTF-16 units as the platform counts
// characters.
struct ColorRun {
    foundation::TextRange range;
    Color color;

    friend bool operator==(const ColorRun&, const ColorRun&) = default;
};

struct TextStyle {
    Font font;
    Color color = Color::black();
    TextAlignment alignment = TextAlignment::Left;
    int numberOfLines = 1;  // 0: as many as fit
    LineBreakMode lineBreak = LineBreakMode::TruncateTail;
    // An outline of this colour and width (in points) around the glyphs, so that text stays
    // legible over a busy picture such as a map; none when the width is 0.
    Color haloColor = Color::white();
    double haloWidth = 0;
    // Parts of the text in other colours than `color`, later runs over earlier ones; a run that
    // reaches past the text's end stops there.
    std::vector<ColorRun> colorRuns = {};
};

// The painting surface a view draws itself on, in the view's own coordinates. The rendering
// library implements it; views only describe what they look like through it.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(double dx, double dy) = 0;
    // Scales everything painted until the matching restore.
    virtual void scale(double sx, double sy) = 0;
    // Multiplies the opacity of everything painted until the matching restore.
    virtual void multiplyAlpha(double alpha) = 0;
    virtual void clip(const Rect& rect, double cornerRadius) = 0;

    virtual void fillRect(const Rect& rect, const Color& color, double cornerRadius = 0) = 0;
    // Fills all of `rects` in one colour, where they overlap as much as where they do not. Many
    // rectangles at once (a table's rules) are quicker so than one by one.
    virtual void fillRects(std::span<const Rect> rects, const Color& color);
    virtual void strokeRect(const Rect& rect, const Color& color, double lineWidth,
                            double cornerRadius = 0) = 0;
    virtual void drawLine(Point from, Point to, const Color& color, double lineWidth) = 0;
    virtual void fillEllipse(const Rect& rect, const Color& color) = 0;
    // Text laid out inside `box` (vertically centred when it is shorter than the box).
    virtual void drawText(const std::string& text, const Rect& box, const TextStyle& style) = 0;
    virtual void drawImage(const Image& image, const Rect& rect) = 0;

    // Paths. Areas are filled by the even-odd rule, so a subpath inside another is a hole (an
    // island in a lake). Canvases that cannot draw paths draw nothing.
    virtual void fillPath(const Path& path, const Color& color);
    virtual void strokePath(const Path& path, const StrokeStyle& style);

    // Offscreen layers: `paint` draws the layer's content once, in the layer's own coordinates
    // ((0, 0) at its top left); drawLayer then shows it scaled into `rect` as often as needed.
    // An opaque layer need not keep transparency. By default the layer keeps `paint` itself and
    // drawLayer runs it again at the rect's origin, so canvases without pixels (a recording one)
    // still see what a layer holds.
    //   auto tile = canvas.makeLayer({128, 128}, true, [&](ui::Canvas& c) { paintTile(c); });
    //   canvas.drawLayer(*tile, {x, y, 128, 128});
    virtual std::shared_ptr<CanvasLayer> makeLayer(Size size, bool opaque,
                                                   const std::function<void(Canvas&)>& paint);
    virtual void drawLayer(const CanvasLayer& layer, const Rect& rect);

    // How much of the current frame's time is left, in seconds. Views whose painting is slow (a
    // map's tiles) paint what fits and finish over the next frames. Unbounded unless the canvas
    // paints frames of an interactive window; screenshots and tests always paint everything.
    virtual double secondsLeftInFrame() const { return std::numeric_limits<double>::infinity(); }
};

// The vertical measures of a font in points: the line's height and, from the baseline, how far
// the letters reach up and down and how high a lower-case "x" stands.
struct FontMetrics {
    double ascent = 0;
    double descent = 0;
    double lineHeight = 0;
    double xHeight = 0;
};

// Measures text as the painter will lay it out. The rendering library installs the real one;
// until then an estimate keeps layout working headless.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The size of `text` laid out with `style` within `maxWidth` (0: unbounded).
    virtual Size measure(const std::string& text, const TextStyle& style,
                         double maxWidth) const = 0;
    // The font's vertical measures, for painters that place text on a baseline of their own (web
    // pages). The default estimates them from the font's size.
    virtual FontMetrics metrics(const Font& font) const;
    // Where a caret after the last character of `text` stands when it is laid out within
    // `maxWidth` (0: unbounded), relative to the text's top left: its x on the last line, that
    // line's top and its height (the width is 0). The default estimates it from the font's size.
    virtual Rect caretAfterText(const std::string& text, const TextStyle& style,
                                double maxWidth) const;

    static const TextMeasurer& current();
    // Installs `measurer` for the rest of the process (nullptr restores the estimate).
    static void install(const TextMeasurer* measurer);
};

}  // namespace ui
