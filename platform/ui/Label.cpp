/*
 * Holds a label's text and its TextStyle and paints the text into its bounds. Each setter returns
 * early when the value is unchanged; changes that can alter the text's size (text, font, line
 * count, line break) ask for layout and display through changed(), and the rest only ask for
 * display.
 */
#include "ui/Label.h"

#include <algorithm>

namespace ui {

std::shared_ptr<Label> Label::create(const Rect& frame) {
    return std::shared_ptr<Label>(new Label(frame));
}

std::shared_ptr<Label> Label::create(const std::string& text, const Rect& frame) {
    auto label = create(frame);
    label->setText(text);
    return label;
}

Label::Label(const Rect& frame) : View(frame) {
    // Labels take no touches by default, so taps pass to the view below.
    setUserInteractionEnabled(false);
}

void Label::changed() {
    setNeedsLayout();
    setNeedsDisplay();
}

void Label::setText(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    changed();
}

void Label::setFont(const Font& font) {
    if (font == style_.font) {
        return;
    }
    style_.font = font;
    changed();
}

void Label::setTextColor(const Color& color) {
    if (color == style_.color) {
        return;
    }
    style_.color = color;
    setNeedsDisplay();
}

void Label::setColorRuns(std::vector<ColorRun> runs) {
    if (runs == style_.colorRuns) {
        return;
    }
    style_.colorRuns = std::move(runs);
    setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment alignment) {
    if (alignment == style_.alignment) {
        return;
    }
    style_.alignment = alignment;
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines) {
    // Negative counts are clamped to 0, so setNumberOfLines(-1) gives a label that takes as many
    // lines as it needs.
    lines = std::max(lines, 0);
    if (lines == style_.numberOfLines) {
        return;
    }
    style_.numberOfLines = lines;
    changed();
}

void Label::setLineBreakMode(LineBreakMode mode) {
    if (mode == style_.lineBreak) {
        return;
    }
    style_.lineBreak = mode;
    changed();
}

Size Label::sizeThatFits(Size limit) const {
    // Empty text measures as zero size without calling the measurer.
    if (text_.empty()) {
        return {};
    }
    // A negative limit width is passed on as 0.
    return TextMeasurer::current().measure(text_, style_, std::max(limit.width, 0.0));
}

void Label::draw(Canvas& canvas) {
    // Nothing is painted for empty text, though the background of the view still is.
    if (!text_.empty()) {
        canvas.drawText(text_, bounds(), style_);
    }
}

}  // namespace ui
