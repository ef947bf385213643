/*
 * A single-line text input control whose text is kept flattened to one line. Editing happens only
 * while the field holds FirstResponder. Insertion, deleting backward and deleting everything go
 * through edit(), which the delegate may veto by UTF-16 range and which sends EditingChanged.
 * Input-method composition is kept apart from the text, shown after it and underlined until it is
 * committed or editing ends. Drawing puts the border, then the text or placeholder inside
 * textRect() (inside the padding, the left view and the clear button), scrolling to the text's end
 * while editing when it is too wide, then the caret and the clear button. Secure entry draws
 * bullets and offers nothing to copy.
 */
#include "ui/TextField.h"

#include <algorithm>

#include "foundation/Text.h"
#include "ui/FirstResponder.h"
#include "ui/OneLineText.h"

namespace ui {

namespace {

using foundation::Text;

// Used for every border style but None, not only the rounded one.
constexpr double kRoundedPadding = 7;
constexpr double kClearButtonSide = 19;
constexpr double kClearButtonMargin = 6;
const Color kPlaceholderColor = Color::gray(0.7);
const Color kCaretColor = Color::hex(0x007AFF);
constexpr double kCaretWidth = 2;
const char* const kBullet = "\u2022";

// One bullet per Unicode character: the bytes that do not continue a UTF-8 sequence.
std::string bulletsFor(const std::string& text) {
    std::string bullets;
    for (unsigned char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx; for example, "é" is 0xC3 0xA9 and gets
        // one bullet.
        if ((byte & 0xC0) != 0x80) {
            bullets += kBullet;
        }
    }
    return bullets;
}

}  // namespace

std::shared_ptr<TextField> TextField::create(const Rect& frame) {
    return std::shared_ptr<TextField>(new TextField(frame));
}

TextField::TextField(const Rect& frame) : Control(frame) {}

void TextField::setText(const std::string& text) {
    // Compared after flattening, so text that flattens to what is shown changes nothing; setting
    // text in code asks no delegate and sends no action.
    std::string flat = OneLineText::flattened(text);
    if (flat == text_) {
        return;
    }
    text_ = std::move(flat);
    setNeedsDisplay();
}

void TextField::setPlaceholder(const std::string& placeholder) {
    if (placeholder == placeholder_) {
        return;
    }
    placeholder_ = placeholder;
    setNeedsDisplay();
}

void TextField::setFont(const Font& font) {
    if (font == font_) {
        return;
    }
    font_ = font;
    setNeedsDisplay();
}

void TextField::setTextColor(const Color& color) {
    if (color == textColor_) {
        return;
    }
    textColor_ = color;
    setNeedsDisplay();
}

void TextField::setTextAlignment(TextAlignment alignment) {
    if (alignment == alignment_) {
        return;
    }
    alignment_ = alignment;
    setNeedsDisplay();
}

void TextField::setSecureTextEntry(bool secure) {
    if (secure == secure_) {
        return;
    }
    secure_ = secure;
    setNeedsDisplay();
}

void TextField::setBorderStyle(TextBorderStyle style) {
    if (style == borderStyle_) {
        return;
    }
    borderStyle_ = style;
    setNeedsLayout();
    setNeedsDisplay();
}

void TextField::setClearButtonMode(TextFieldViewMode mode) {
    if (mode == clearButtonMode_) {
        return;
    }
    clearButtonMode_ = mode;
    setNeedsDisplay();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    // The same view again is a no-op, so it is not removed and added back.
    if (view == leftView_) {
        return;
    }
    if (leftView_) {
        leftView_->removeFromSuperview();
    }
    leftView_ = std::move(view);
    if (leftView_) {
        addSubview(leftView_);
    }
    placeLeftView();
}

void TextField::setLeftViewMode(TextFieldViewMode mode) {
    if (mode == leftViewMode_) {
        return;
    }
    leftViewMode_ = mode;
    placeLeftView();
}

bool TextField::isFirstResponder() const {
    return FirstResponder::currentView().get() == this;
}

bool TextField::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    if (!isEnabled()) {
        return false;
    }
    // Refusals come in order (disabled, delegate veto, FirstResponder refusing) and each leaves
    // the state untouched.
    if (auto delegate = delegate_.lock();
        delegate && !delegate->textFieldShouldBeginEditing(*this)) {
        return false;
    }
    auto self = std::static_pointer_cast<TextField>(shared_from_this());
    if (!FirstResponder::take(self)) {
        return false;
    }
    // Only after responder status is taken do the left view, the redraw, the delegate and the
    // actions see the new state.
    editingStateChanged();
    if (auto delegate = delegate_.lock()) {
        delegate->textFieldDidBeginEditing(*this);
    }
    sendActions(ControlEvent::EditingDidBegin);
    return true;
}

bool TextField::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    // The delegate can keep editing going here; forceResignFirstResponder() skips this question.
    if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldEndEditing(*this)) {
        return false;
    }
    endEditing();
    return true;
}

void TextField::forceResignFirstResponder() {
    if (isFirstResponder()) {
        endEditing();
    }
}

void TextField::endEditing() {
    // The delegate or an action may drop the last owner; the lock keeps the field alive until this
    // returns.
    auto keepAlive = weak_from_this().lock();
    // The composition is dropped, not committed.
    markedText_.clear();
    // Released before editingStateChanged() so placeLeftView() sees the field as not editing,
    // which hides a WhileEditing left view.
    FirstResponder::release(*this);
    editingStateChanged();
    if (auto delegate = delegate_.lock()) {
        delegate->textFieldDidEndEditing(*this);
    }
    sendActions(ControlEvent::EditingDidEnd);
}

void TextField::editingStateChanged() {
    placeLeftView();
    setNeedsDisplay();
}

void TextField::insertText(const std::string& utf8) {
    if (isFirstResponder() && !utf8.empty()) {
        // The committed text takes the composition's place.
        markedText_.clear();
        // Text always goes at the end: for "ab" the range is {2, 0}.
        edit({Text::utf16Length(text_), 0}, OneLineText::flattened(utf8));
    }
}

void TextField::paste(const std::string& utf8) {
    insertText(OneLineText::pasted(utf8));
}

std::optional<std::string> TextField::copyableText() const {
    if (secure_) {
        return std::nullopt;
    }
    return text_;
}

void TextField::deleteAllText() {
    if (isFirstResponder() && !text_.empty()) {
        // A range over the whole text in UTF-16 units, which the delegate may still refuse.
        edit({0, Text::utf16Length(text_)}, {});
    }
}

void TextField::setMarkedText(const std::string& utf8) {
    // Composition changes pass no delegate check and send no action; they only redraw.
    if (!isFirstResponder() || utf8 == markedText_) {
        return;
    }
    markedText_ = utf8;
    setNeedsDisplay();
}

std::optional<Rect> TextField::caretRect() const {
    if (!isFirstResponder()) {
        return std::nullopt;
    }
    Rect area = textRect();
    double x = endOfTextX(shownWhileEditing(), area);
    // For example, a 17-point font in a 30-high area gives a caret 20.4 high, centred in the area.
    double height = std::min(font_.pointSize * 1.2, area.height());
    return Rect{x - kCaretWidth / 2, area.midY() - height / 2, kCaretWidth, height};
}

void TextField::deleteBackward() {
    if (isFirstResponder() && !text_.empty()) {
        // Takes the range Text::lastComposedCharacterRange gives for the text, through the
        // delegate like any edit.
        edit(Text::lastComposedCharacterRange(text_), {});
    }
}

void TextField::pressReturn() {
    if (!isFirstResponder()) {
        return;
    }
    if (auto delegate = delegate_.lock()) {
        // Its answer is not used; nothing else happens on return.
        delegate->textFieldShouldReturn(*this);
    }
}

void TextField::edit(foundation::TextRange range, const std::string& replacement) {
    // A veto leaves the text and display alone and sends no action.
    if (auto delegate = delegate_.lock();
        delegate && !delegate->shouldChangeCharactersInRange(*this, range, replacement)) {
        return;
    }
    text_ = Text::replacingUtf16Range(text_, range, replacement);
    setNeedsDisplay();
    sendActions(ControlEvent::EditingChanged);
}

void TextField::clear() {
    // Only textFieldShouldClear is asked; shouldChangeCharactersInRange is not.
    if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldClear(*this)) {
        return;
    }
    text_.clear();
    setNeedsDisplay();
    sendActions(ControlEvent::EditingChanged);
}

void TextField::touchUpInside(Point location) {
    // Read before becoming first responder, which can change whether a WhileEditing button shows;
    // a tap on its spot before editing does not clear.
    bool onClearButton = isClearButtonVisible() && clearButtonRect().contains(location);
    if (!becomeFirstResponder()) {
        return;
    }
    // Reached only when the field is, or has just become, first responder.
    if (onClearButton) {
        clear();
    }
}

void TextField::stateDidChange() {
    if (!isEnabled()) {
        // Disabling ends editing without asking the delegate.
        forceResignFirstResponder();
    }
}

void TextField::didMoveToWindow() {
    // Leaving the window ends editing the same way.
    if (!window()) {
        forceResignFirstResponder();
    }
}

bool TextField::isShown(TextFieldViewMode mode) const {
    switch (mode) {
        case TextFieldViewMode::Never:
            return false;
        case TextFieldViewMode::WhileEditing:
            return isFirstResponder();
        case TextFieldViewMode::UnlessEditing:
            return !isFirstResponder();
        case TextFieldViewMode::Always:
            return true;
    }
    return false;
}

bool TextField::isClearButtonVisible() const {
    // The clear button never shows for empty text, even in Always mode.
    return !text_.empty() && isShown(clearButtonMode_);
}

Rect TextField::clearButtonRect() const {
    Rect b = bounds();
    return {b.maxX() - kClearButtonMargin - kClearButtonSide, b.midY() - kClearButtonSide / 2,
            kClearButtonSide, kClearButtonSide};
}

Rect TextField::textRect() const {
    double padding = borderStyle_ == TextBorderStyle::None ? 0 : kRoundedPadding;
    EdgeInsets insets{0, padding, 0, padding};
    if (leftView_ && !leftView_->isHidden()) {
        // The left view pushes the text further in when it reaches past the padding: a 30-wide
        // view at the edge gives 30, not 7.
        insets.left = std::max(insets.left, leftView_->frame().maxX() - bounds().minX());
    }
    if (isClearButtonVisible()) {
        // The clear button's inset replaces the padding: 6 + 19 = 25 points from the right edge.
        insets.right = bounds().maxX() - clearButtonRect().minX();
    }
    Rect area = bounds().inset(insets);
    area.size.width = std::max(area.size.width, 0.0);
    return area;
}

void TextField::layoutSubviews() {
    placeLeftView();
}

void TextField::placeLeftView() {
    if (!leftView_) {
        return;
    }
    Size size = leftView_->frame().size;
    // The left view keeps its size, pinned to the left edge and centred vertically.
    leftView_->setFrame(
        {bounds().minX(), bounds().midY() - size.height / 2, size.width, size.height});
    leftView_->setHidden(!isShown(leftViewMode_));
}

std::string TextField::displayedText() const {
    return secure_ ? bulletsFor(text_) : text_;
}

std::string TextField::shownWhileEditing() const {
    // The composition follows the text, as bullets too when secure.
    return displayedText() + (secure_ ? bulletsFor(markedText_) : markedText_);
}

TextStyle TextField::textStyle() const {
    return {font_, textColor_, alignment_, 1, LineBreakMode::TruncateTail};
}

Size TextField::sizeThatFits(Size) const {
    TextStyle style = textStyle();
    Size text = TextMeasurer::current().measure(
        displayedText().empty() ? placeholder_ : displayedText(), style, 0);
    double padding = borderStyle_ == TextBorderStyle::None ? 0 : kRoundedPadding;
    double lineHeight = TextMeasurer::current().measure("Ag", style, 0).height;
    return {text.width + padding * 2, lineHeight + padding};
}

void TextField::draw(Canvas& canvas) {
    drawBorder(canvas);
    Rect area = textRect();
    std::string shown = shownWhileEditing();
    // The placeholder shows only while neither text nor composition does.
    if (shown.empty() && !placeholder_.empty()) {
        TextStyle hint = textStyle();
        hint.color = kPlaceholderColor;
        canvas.drawText(placeholder_, area, hint);
    } else if (!shown.empty()) {
        drawShownText(canvas, shown, area);
    }
    if (!markedText_.empty()) {
        drawMarkedUnderline(canvas, shown, area);
    }
    if (isFirstResponder()) {
        drawCaret(canvas);
    }
    if (isClearButtonVisible()) {
        drawClearButton(canvas);
    }
}

void TextField::drawBorder(Canvas& canvas) const {
    switch (borderStyle_) {
        case TextBorderStyle::None:
            return;
        case TextBorderStyle::Line:
        case TextBorderStyle::Bezel:
            canvas.strokeRect(bounds(), Color::black(), 1);
            return;
        case TextBorderStyle::RoundedRect:
            canvas.fillRect(bounds(), Color::white(), 5);
            canvas.strokeRect(bounds(), Color::gray(0.8), 1, 5);
            return;
    }
}

bool TextField::scrollsWhileEditing(const std::string& shown, const Rect& area) const {
    // Scrolling applies only while editing and only when the text is wider than the area.
    return isFirstResponder() && !shown.empty() &&
           TextMeasurer::current().measure(shown, textStyle(), 0).width > area.width();
}

void TextField::drawShownText(Canvas& canvas, const std::string& shown, const Rect& area) const {
    if (!scrollsWhileEditing(shown, area)) {
        canvas.drawText(shown, area, textStyle());
        return;
    }
    // Cut with "…" the text would hide what is being typed: while editing it scrolls instead,
    // so that its end, where the caret stands, is in view.
    TextStyle style = textStyle();
    style.alignment = TextAlignment::Left;
    // Clipping instead of an ellipsis keeps the drawn width equal to the measured one.
    style.lineBreak = LineBreakMode::Clip;
    double width = TextMeasurer::current().measure(shown, style, 0).width;
    canvas.save();
    canvas.clip(area, 0);
    // The text ends kCaretWidth before the area's end: in an area from 100 to 200, 150-wide text
    // is drawn from 48 to 198 and clipped to the area.
    canvas.drawText(shown, {area.maxX() - kCaretWidth - width, area.minY(), width, area.height()},
                    style);
    canvas.restore();
}

double TextField::endOfTextX(const std::string& shown, const Rect& area) const {
    if (scrollsWhileEditing(shown, area)) {
        // The caret's centre sits 1 point before the edge, in the gap the scrolled text leaves.
        return area.maxX() - kCaretWidth / 2;
    }
    double width = shown.empty() ? 0 : TextMeasurer::current().measure(shown, textStyle(), 0).width;
    switch (alignment_) {
        case TextAlignment::Center:
            return area.midX() + width / 2;
        case TextAlignment::Right:
            // Right-aligned text always ends at the area's right edge, whatever its width.
            return area.maxX();
        case TextAlignment::Left:
            break;
    }
    return area.minX() + width;
}

void TextField::drawCaret(Canvas& canvas) const {
    if (auto caret = caretRect()) {
        canvas.drawLine({caret->midX(), caret->minY()}, {caret->midX(), caret->maxY()}, kCaretColor,
                        kCaretWidth);
    }
}

// The composition is underlined until the input method commits it, as every platform marks it.
void TextField::drawMarkedUnderline(Canvas& canvas, const std::string& shown,
                                    const Rect& area) const {
    std::string marked = secure_ ? bulletsFor(markedText_) : markedText_;
    double end = endOfTextX(shown, area);
    // The composition is last in the shown text, so it spans its own width back from the text's
    // end.
    double start = end - TextMeasurer::current().measure(marked, textStyle(), 0).width;
    // The line sits 0.6 of the point size below the middle: 10.2 points for a 17-point font.
    double y = area.midY() + font_.pointSize * 0.6;
    // The start is held at the area's left edge when scrolling has moved the composition's start
    // out of view.
    canvas.drawLine({std::max(start, area.minX()), y}, {end, y}, textColor_, 1);
}

void TextField::drawClearButton(Canvas& canvas) const {
    Rect circle = clearButtonRect();
    canvas.fillEllipse(circle, Color::gray(0.75));
    // A 6-point inset on each side leaves a 7-point cross inside the 19-point circle.
    Rect cross = circle.insetBy(6, 6);
    canvas.drawLine(cross.origin, {cross.maxX(), cross.maxY()}, Color::white(), 1.5);
    canvas.drawLine({cross.maxX(), cross.minY()}, {cross.minX(), cross.maxY()}, Color::white(),
                    1.5);
}

}  // namespace ui
