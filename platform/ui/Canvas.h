#pragma once

#include <string>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace ui {

class Image;

struct TextStyle {
    Font font;
    Color color = Color::black();
    TextAlignment alignment = TextAlignment::Left;
    int numberOfLines = 1;  // 0: as many as fit
    LineBreakMode lineBreak = LineBreakMode::TruncateTail;
};

// The painting surface a view draws itself on, in the view's own coordinates. The rendering
// library implements it; views only describe what they look like through it.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(double dx, double dy) = 0;
    // Multiplies the opacity of everything painted until the matching restore.
    virtual void multiplyAlpha(double alpha) = 0;
    virtual void clip(const Rect& rect, double cornerRadius) = 0;

    virtual void fillRect(const Rect& rect, const Color& color, double cornerRadius = 0) = 0;
    virtual void strokeRect(const Rect& rect, const Color& color, double lineWidth,
                            double cornerRadius = 0) = 0;
    virtual void drawLine(Point from, Point to, const Color& color, double lineWidth) = 0;
    virtual void fillEllipse(const Rect& rect, const Color& color) = 0;
    // Text laid out inside `box` (vertically centred when it is shorter than the box).
    virtual void drawText(const std::string& text, const Rect& box, const TextStyle& style) = 0;
    virtual void drawImage(const Image& image, const Rect& rect) = 0;
};

// Measures text as the painter will lay it out. The rendering library installs the real one;
// until then an estimate keeps layout working headless.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The size of `text` laid out with `style` within `maxWidth` (0: unbounded).
    virtual Size measure(const std::string& text, const TextStyle& style,
                         double maxWidth) const = 0;

    static const TextMeasurer& current();
    // Installs `measurer` for the rest of the process (nullptr restores the estimate).
    static void install(const TextMeasurer* measurer);
};

}  // namespace ui
