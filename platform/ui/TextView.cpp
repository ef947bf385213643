/*
 * Implements the multi-line text view: the focus is held by FirstResponder, typed edits pass the
 * delegate's gate before they touch the text, and the scroll content is sized to the wrapped text.
 * Every change that can alter the layout (the text, the font, the composition, a new size) goes
 * through textDidChange, which measures the text, sets the content size and scrolls the caret into
 * view. Colour and alignment only ask for a redraw. Drawing lays out the text plus any composition
 * top-aligned in textRect, then the composition's underline and, while focused, the caret after
 * the last character.
 */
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
constexpr double kCaretWidth = 2;

}  // namespace

std::shared_ptr<TextView> TextView::create(const Rect& frame) {
    return std::shared_ptr<TextView>(new TextView(frame));
}

TextView::TextView(const Rect& frame) : ScrollView(frame) {
    setBackgroundColor(Color::white());
    setClipsToBounds(true);
}

void TextView::setText(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    // Text set in code still resizes the content and keeps the caret in view, but passes no gate
    // and tells no delegate.
    textDidChange();
}

void TextView::setFont(const Font& font) {
    if (font == font_) {
        return;
    }
    font_ = font;
    textDidChange();
}

void TextView::setTextColor(const Color& color) {
    if (color == textColor_) {
        return;
    }
    textColor_ = color;
    // Colour does not change how the text wraps, so only a redraw is needed here, unlike setText
    // and setFont.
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
        // Losing editability drops the focus without asking textViewShouldEndEditing, though
        // endEditing still sends textViewDidEndEditing.
        forceResignFirstResponder();
    }
}

bool TextView::isFirstResponder() const {
    // The focus lives in FirstResponder; this view is focused only while it is the view stored
    // there.
    return FirstResponder::currentView().get() == this;
}

bool TextView::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    // A view that is already focused answers true before this check, so turning editability off
    // must resign the focus itself, as setEditable does.
    if (!editable_) {
        return false;
    }
    if (auto delegate = delegate_.lock();
        delegate && !delegate->textViewShouldBeginEditing(*this)) {
        return false;
    }
    // The view must be owned by a shared_ptr for shared_from_this, which create ensures.
    auto self = std::static_pointer_cast<TextView>(shared_from_this());
    // When FirstResponder refuses, the view stays unfocused and textViewDidBeginEditing is not
    // sent.
    if (!FirstResponder::take(self)) {
        return false;
    }
    setNeedsDisplay();
    if (auto delegate = delegate_.lock()) {
        delegate->textViewDidBeginEditing(*this);
    }
    // This runs after taking the focus because caretRect gives nothing to an unfocused view.
    scrollCaretIntoView();
    return true;
}

bool TextView::resignFirstResponder() {
    if (!isFirstResponder()) {
        // Resigning a view without the focus counts as success.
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
    // The delegate's callback may drop the last owner of this view; the lock holds it alive until
    // this method returns.
    auto keepAlive = weak_from_this().lock();
    // An unfinished composition is dropped, not committed into the text.
    markedText_.clear();
    // The focus is released before textViewDidEndEditing, so the delegate already sees the view
    // unfocused.
    FirstResponder::release(*this);
    setNeedsDisplay();
    if (auto delegate = delegate_.lock()) {
        delegate->textViewDidEndEditing(*this);
    }
}

void TextView::insertText(const std::string& utf8) {
    if (isFirstResponder() && !utf8.empty()) {
        // The committed text takes the composition's place.
        markedText_.clear();
        // The caret is always at the end, so an insertion is an empty range there: for "ab" the
        // range is {2, 0}.
        edit({Text::utf16Length(text_), 0}, utf8);
    }
}

void TextView::deleteAllText() {
    if (isFirstResponder() && !text_.empty()) {
        // An empty text returns early, so the gate is not asked for an edit that changes nothing.
        edit({0, Text::utf16Length(text_)}, {});
    }
}

void TextView::setMarkedText(const std::string& utf8) {
    if (!isFirstResponder() || utf8 == markedText_) {
        return;
    }
    markedText_ = utf8;
    // The composition passes no gate, but it is part of the shown text and so changes the layout.
    textDidChange();
}

void TextView::deleteBackward() {
    if (isFirstResponder() && !text_.empty()) {
        edit(Text::lastComposedCharacterRange(text_), {});
    }
}

void TextView::pressReturn() {
    // Going through insertText means the line break needs the focus and passes the gate like any
    // typed text.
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
    // The range counts UTF-16 units, as the gate received it, and is applied to the UTF-8 text by
    // Text::replacingUtf16Range.
    text_ = Text::replacingUtf16Range(text_, range, replacement);
    textDidChange();
    // The delegate is locked again, because it may have been released while the gate ran.
    if (auto delegate = delegate_.lock()) {
        delegate->textViewDidChange(*this);
    }
}

void TextView::didMoveToWindow() {
    if (!window()) {
        // A view taken out of its window loses the focus without asking the delegate.
        forceResignFirstResponder();
    }
}

void TextView::layoutSubviews() {
    // The base layout runs first so the new bounds are in place when the text is measured.
    ScrollView::layoutSubviews();
    // A new size wraps the text anew.
    textDidChange();
}

void TextView::tapped(const Touch&, const Touch& up) {
    // Only a release inside the bounds focuses the view, so a touch that moves out before lifting
    // does not.
    if (bounds().contains(convertFromWindow(up.windowLocation))) {
        becomeFirstResponder();
    }
}

Rect TextView::textRect() const {
    // The origin is the content's top, not the scrolled offset, so the rect stays put while
    // scrolling.
    Rect area = Rect{{0, 0}, bounds().size}.inset(kTextInsets);
    // A box narrower or shorter than its margins together would give a negative size; it is held
    // at zero.
    area.size.width = std::max(area.size.width, 0.0);
    area.size.height = std::max(area.size.height, 0.0);
    return area;
}

TextStyle TextView::textStyle() const {
    return {font_, textColor_, alignment_, 0, LineBreakMode::WordWrap};
}

Rect TextView::caretAfter(const std::string& text) const {
    Rect area = textRect();
    Rect caret = TextMeasurer::current().caretAfterText(text, textStyle(), area.width());
    // The caret is centred on its x but kept inside the right edge of the text rect, so a line
    // that fills the width still shows its caret.
    double x = std::min(area.minX() + caret.minX(), area.maxX() - kCaretWidth / 2);
    return {x - kCaretWidth / 2, area.minY() + caret.minY(), kCaretWidth, caret.height()};
}

std::optional<Rect> TextView::caretRect() const {
    if (!isFirstResponder()) {
        return std::nullopt;
    }
    return caretAfter(shownText());
}

void TextView::textDidChange() {
    setNeedsDisplay();
    std::string shown = shownText();
    double textHeight = 0;
    // With nothing to show the height stays 0 and the content is just the box's size.
    if (!shown.empty()) {
        // A text ending in a line break has its caret on the empty line below.
        textHeight =
            std::max(TextMeasurer::current().measure(shown, textStyle(), textRect().width()).height,
                     caretAfter(shown).maxY() - kTextInsets.top);
    }
    // The content is never shorter than the box, so a short text does not scroll, and its width is
    // the box's, so nothing scrolls sideways.
    setContentSize({bounds().width(), std::max(bounds().height(),
                                               textHeight + kTextInsets.top + kTextInsets.bottom)});
    scrollCaretIntoView();
}

void TextView::scrollCaretIntoView() {
    Point offset = contentOffset();
    if (auto caret = caretRect()) {
        double height = bounds().height();
        // Example: box height 100, offset 0, caret bottom at 150 and bottom margin 8 gives 158 >
        // 100, so the offset becomes 58.
        if (caret->maxY() + kTextInsets.bottom > offset.y + height) {
            offset.y = caret->maxY() + kTextInsets.bottom - height;
        } else if (caret->minY() - kTextInsets.top < offset.y) {
            offset.y = caret->minY() - kTextInsets.top;
        }
    }
    // Setting it also holds the offset within a content that may have shrunk.
    setContentOffset(offset);
}

void TextView::draw(Canvas& canvas) {
    Rect area = textRect();
    std::string shown = shownText();
    Size measured =
        shown.empty() ? Size{} : TextMeasurer::current().measure(shown, textStyle(), area.width());
    // Top-aligned: the box is as high as the text, so the canvas does not centre it.
    Rect textBox{area.origin, {area.width(), measured.height}};
    if (!shown.empty()) {
        canvas.drawText(shown, textBox, textStyle());
    }
    if (!markedText_.empty()) {
        drawMarkedUnderline(canvas);
    }
    // caretRect gives a rect only while the view is focused, so an unfocused view draws no caret.
    if (auto caret = caretRect()) {
        canvas.drawLine({caret->midX(), caret->minY()}, {caret->midX(), caret->maxY()}, kCaretColor,
                        kCaretWidth);
    }
}

// The composition is underlined until the input method commits it, along every line it takes.
void TextView::drawMarkedUnderline(Canvas& canvas) const {
    Rect area = textRect();
    Rect start = caretAfter(text_);
    Rect end = caretAfter(shownText());
    double lineHeight = std::max(start.height(), 1.0);
    for (double top = start.minY(); top <= end.minY() + lineHeight / 2; top += lineHeight) {
        bool first = top == start.minY();
        // On a single line both first and last hold, so the underline runs from the start to the
        // end caret.
        bool last = top + lineHeight > end.minY() + lineHeight / 2;
        double from = first ? start.midX() : area.minX();
        double to = last ? end.midX() : area.maxX();
        // The underline sits one unit above the bottom of its line.
        double y = top + lineHeight - 1;
        canvas.drawLine({from, y}, {to, y}, textColor_, 1);
    }
}

}  // namespace ui
