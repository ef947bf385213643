#include "ui/TextView.h"

#include <algorithm>

#include "foundation/Text.h"
#include "ui/FirstResponder.h"

namespace ui {

namespace {

using foundation::Text;

// The text keeps these margins from the edges, as the phone's text views do.
constexpr EdgeInsets kTextInsets{8, 5, 8, 5};
const Color kCaretColor = Color::hex(0x007AFF);

}  // namespace

std::shared_ptr<TextView> TextView::create(const Rect& frame) {
    return std::shared_ptr<TextView>(new TextView(frame));
}

TextView::TextView(const Rect& frame) : View(frame) {
    setBackgroundColor(Color::white());
    setClipsToBounds(true);
}

void TextView::setText(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    setNeedsDisplay();
}

void TextView::setFont(const Font& font) {
    if (font == font_) {
        return;
    }
    font_ = font;
    setNeedsDisplay();
}

void TextView::setTextColor(const Color& color) {
    if (color == textColor_) {
        return;
    }
    textColor_ = color;
    setNeedsDisplay();
}

void TextView::setTextAlignment(TextAlignment alignment) {
    if (alignment == alignment_) {
        return;
    }
    alignment_ = alignment;
    setNeedsDisplay();
}

void TextView::setEditable(bool editable) {
    if (editable == editable_) {
        return;
    }
    editable_ = editable;
    if (!editable) {
        forceResignFirstResponder();
    }
}

bool TextView::isFirstResponder() const {
    return FirstResponder::currentView().get() == this;
}

bool TextView::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    if (!editable_) {
        return false;
    }
    if (auto delegate = delegate_.lock();
        delegate && !delegate->textViewShouldBeginEditing(*this)) {
        return false;
    }
    auto self = std::static_pointer_cast<TextView>(shared_from_this());
    if (!FirstResponder::take(self)) {
        return false;
    }
    setNeedsDisplay();
    if (auto delegate = delegate_.lock()) {
        delegate->textViewDidBeginEditing(*this);
    }
    return true;
}

bool TextView::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    if (auto delegate = delegate_.lock(); delegate && !delegate->textViewShouldEndEditing(*this)) {
        return false;
    }
    endEditing();
    return true;
}

void TextView::forceResignFirstResponder() {
    if (isFirstResponder()) {
        endEditing();
    }
}

void TextView::endEditing() {
    auto keepAlive = weak_from_this().lock();
    FirstResponder::release(*this);
    setNeedsDisplay();
    if (auto delegate = delegate_.lock()) {
        delegate->textViewDidEndEditing(*this);
    }
}

void TextView::insertText(const std::string& utf8) {
    if (isFirstResponder() && !utf8.empty()) {
        edit({Text::utf16Length(text_), 0}, utf8);
    }
}

void TextView::deleteBackward() {
    if (isFirstResponder() && !text_.empty()) {
        edit(Text::lastComposedCharacterRange(text_), {});
    }
}

void TextView::pressReturn() {
    insertText("\n");
}

void TextView::edit(foundation::TextRange range, const std::string& replacement) {
    auto keepAlive = weak_from_this().lock();
    // The gate may end the editing (a screen closes the keyboard on a line break); the edit it
    // allowed is applied all the same.
    if (auto delegate = delegate_.lock();
        delegate && !delegate->shouldChangeTextInRange(*this, range, replacement)) {
        return;
    }
    text_ = Text::replacingUtf16Range(text_, range, replacement);
    setNeedsDisplay();
    if (auto delegate = delegate_.lock()) {
        delegate->textViewDidChange(*this);
    }
}

void TextView::didMoveToWindow() {
    if (!window()) {
        forceResignFirstResponder();
    }
}

void TextView::touchesBegan(const Touch&) {
    tracking_ = true;
}

void TextView::touchesMoved(const Touch&) {}

void TextView::touchesEnded(const Touch& touch) {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    if (bounds().contains(convertFromWindow(touch.windowLocation))) {
        becomeFirstResponder();
    }
}

void TextView::touchesCancelled(const Touch&) {
    tracking_ = false;
}

Rect TextView::textRect() const {
    Rect area = bounds().inset(kTextInsets);
    area.size.width = std::max(area.size.width, 0.0);
    area.size.height = std::max(area.size.height, 0.0);
    return area;
}

TextStyle TextView::textStyle() const {
    return {font_, textColor_, alignment_, 0, LineBreakMode::WordWrap};
}

void TextView::draw(Canvas& canvas) {
    Rect area = textRect();
    Size measured =
        text_.empty() ? Size{} : TextMeasurer::current().measure(text_, textStyle(), area.width());
    // Top-aligned: the box is as high as the text, so the canvas does not centre it.
    Rect textBox{area.origin, {area.width(), measured.height}};
    if (!text_.empty()) {
        canvas.drawText(text_, textBox, textStyle());
    }
    if (isFirstResponder()) {
        drawCaret(canvas, textBox);
    }
}

void TextView::drawCaret(Canvas& canvas, const Rect& textBox) const {
    double lineHeight = TextMeasurer::current().measure("Ag", textStyle(), 0).height;
    // After the last line: measured alone, the text after the last line break tells how far the
    // caret sits along it.
    std::string lastLine =
        text_.substr(text_.rfind('\n') == std::string::npos ? 0 : text_.rfind('\n') + 1);
    double x =
        textBox.minX() +
        std::min(TextMeasurer::current().measure(lastLine, textStyle(), 0).width, textBox.width());
    double bottom = std::max(textBox.maxY(), textBox.minY() + lineHeight);
    if (!text_.empty() && text_.back() == '\n') {
        bottom += lineHeight;
    }
    canvas.drawLine({x, bottom - lineHeight}, {x, bottom}, kCaretColor, 2);
}

}  // namespace ui
