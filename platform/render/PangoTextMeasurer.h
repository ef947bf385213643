#pragma once

#include "ui/Canvas.h"

namespace render {

// Measures text with the same Pango layout that paints it (see TextLayout).
class PangoTextMeasurer : public ui::TextMeasurer {
  public:
    ui::Size measure(const std::string& text, const ui::TextStyle& style,
                     double maxWidth) const override;
    ui::FontMetrics metrics(const ui::Font& font) const override;
    ui::Rect caretAfterText(const std::string& text, const ui::TextStyle& style,
                            double maxWidth) const override;

    // Makes the process-wide instance the current measurer of the ui library.
    static void install();
};

}  // namespace render
