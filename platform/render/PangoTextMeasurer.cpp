/*
 * Answers text measuring questions with a fresh TextLayout per call, so measured sizes match
 * painted ones; install registers one static instance.
 */
#include "render/PangoTextMeasurer.h"

#include "render/TextLayout.h"

namespace render {

ui::Size PangoTextMeasurer::measure(const std::string& text, const ui::TextStyle& style,
                                    double maxWidth) const {
    return TextLayout(text, style, maxWidth).size();
}

ui::FontMetrics PangoTextMeasurer::metrics(const ui::Font& font) const {
    return TextLayout::metrics(font);
}

ui::Rect PangoTextMeasurer::caretAfterText(const std::string& text, const ui::TextStyle& style,
                                           double maxWidth) const {
    return TextLayout(text, style, maxWidth).caretAfterText();
}

void PangoTextMeasurer::install() {
    // Function-local static: the installed pointer outlives every caller, and repeated calls
    // install the same object.
    static const PangoTextMeasurer instance;
    ui::TextMeasurer::install(&instance);
}

}  // namespace render
