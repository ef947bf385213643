#pragma once

#include <string>

#include <cairo.h>
#include <pango/pango.h>

#include "render/CairoHandles.h"
#include "ui/Canvas.h"

namespace render {

// One piece of text laid out by Pango exactly as it will be painted. Measuring and painting both
// go through this class, so the size that a label asks for is the size its ink occupies.
//
// Layouts are made in points on a context with unhinted metrics: the same layout painted at scale
// 1 or 2 puts every glyph at the same place, which is what lets the measurer work without a
// surface. Main thread only: the layouts share one Pango context.
class TextLayout {
  public:
    // The family list asked of fontconfig: the CJK face first, then whatever "Sans" is.
    static constexpr const char* kFontFamilies = "WenQuanYi Micro Hei,Sans";

    // Lays out `text` for a box `width` points wide and `height` points high; 0 leaves that
    // dimension unbounded.
    TextLayout(const std::string& text, const ui::TextStyle& style, double width,
               double height = 0);

    // The vertical measures of `font` as layouts of it place their lines.
    static ui::FontMetrics metrics(const ui::Font& font);

    // The logical size of the laid-out text in points, rounded up to whole points; (0, 0) for
    // empty text.
    ui::Size size() const;
    // The number of lines that will be shown.
    int lineCount() const;
    // Where a caret after the last character stands, relative to the text's top left: its x,
    // the top of its line and the line's height, in points.
    ui::Rect caretAfterText() const;

    // Paints the text with `color` inside `box` (in the context's user space), centred vertically
    // and aligned horizontally as the style says.
    void paint(cairo_t* cr, const ui::Rect& box, const ui::Color& color) const;

  private:
    void configureBreaking(double width, double height);
    void limitLines();
    double linesHeight(int lines) const;
    double horizontalOffset(double boxWidth) const;
    // The halo around the glyphs laid out at `origin` (the top left of the text).
    void paintHalo(cairo_t* cr, ui::Point origin, double alpha) const;
    PangoRectangle logicalExtents() const;

    GObjectPtr<PangoLayout> layout_;
    ui::TextStyle style_;
    bool empty_;
    bool widthIsSet_ = false;
    // The height shown when more lines were laid out than the style allows; 0 when all show.
    double visibleHeight_ = 0;
};

}  // namespace render
