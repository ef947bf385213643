#pragma once

#include <memory>
#include <string>

#include "foundation/TextRange.h"
#include "ui/Control.h"
#include "ui/Responder.h"
#include "ui/TextFieldDelegate.h"
#include "ui/TextInputTraits.h"

namespace ui {

enum class TextBorderStyle { None, Line, Bezel, RoundedRect };

// When an accessory of a text field (the clear button, the left view) is shown.
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };

// A one-line editable text. A tap gives it the keyboard focus; typing goes through the delegate's
// should-change gate, and every accepted edit sends EditingChanged. Text set in code passes no
// gate and sends nothing. The field never holds a line break: one that comes in, typed, pasted or
// set, becomes a space, and a paste loses the white space around it (see OneLineText). The caret
// stays at the end of the text; while editing, a text wider than its room scrolls so that its
// end and the caret show (otherwise it is cut with "…").
class TextField : public Control, public Responder {
  public:
    static std::shared_ptr<TextField> create(const Rect& frame = {});

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& placeholder);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    // A secure field shows a bullet per character and never its text.
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);

    KeyboardType keyboardType() const override { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const override { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }

    TextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TextBorderStyle style);
    TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(TextFieldViewMode mode);
    // A view at the left edge, before the text (an inset, an icon); a subview of the field.
    const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    TextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(TextFieldViewMode mode);

    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

    // Responder.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void forceResignFirstResponder() override;
    bool isFirstResponder() const override;
    // Typing only reaches a focused field.
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void pressReturn() override;
    void paste(const std::string& utf8) override;
    // A secure field gives nothing to copy.
    std::optional<std::string> copyableText() const override;
    void deleteAllText() override;
    void setMarkedText(const std::string& utf8) override;
    const std::string& markedText() const { return markedText_; }
    std::optional<Rect> caretRect() const override;

    // Where the text goes: the bounds less the padding of the border, the left view and the
    // clear button.
    Rect textRect() const;
    Rect clearButtonRect() const;
    bool isClearButtonVisible() const;

    std::string className() const override { return "UITextField"; }
    std::string visibleText() const override { return displayedText(); }
    std::string placeholderText() const override { return placeholder_; }
    Size sizeThatFits(Size limit) const override;
    void draw(Canvas& canvas) override;

  protected:
    explicit TextField(const Rect& frame);

    void touchUpInside(Point location) override;
    void stateDidChange() override;
    void layoutSubviews() override;
    void didMoveToWindow() override;

  private:
    // Passes an edit through the delegate's gate and applies it when allowed.
    void edit(foundation::TextRange range, const std::string& replacement);
    void clear();
    void endEditing();
    void editingStateChanged();
    // The left view sits at the left edge, shown as its mode says for the present focus.
    void placeLeftView();
    bool isShown(TextFieldViewMode mode) const;
    std::string displayedText() const;
    // The text and, while an input method composes, the composition after it.
    std::string shownWhileEditing() const;
    TextStyle textStyle() const;
    void drawBorder(Canvas& canvas) const;
    // Whether the text is wider than its room while being edited, and so scrolls to its end.
    bool scrollsWhileEditing(const std::string& shown, const Rect& area) const;
    void drawShownText(Canvas& canvas, const std::string& shown, const Rect& area) const;
    // Where the shown text ends, which is where the caret stands.
    double endOfTextX(const std::string& shown, const Rect& area) const;
    void drawCaret(Canvas& canvas) const;
    void drawMarkedUnderline(Canvas& canvas, const std::string& shown, const Rect& area) const;
    void drawClearButton(Canvas& canvas) const;

    std::string text_;
    std::string markedText_;
    std::string placeholder_;
    Font font_ = Font::system(17);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Left;
    bool secure_ = false;
    KeyboardType keyboardType_ = KeyboardType::Default;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    TextBorderStyle borderStyle_ = TextBorderStyle::None;
    TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
    std::shared_ptr<View> leftView_;
    TextFieldViewMode leftViewMode_ = TextFieldViewMode::Never;
    std::weak_ptr<TextFieldDelegate> delegate_;
};

}  // namespace ui
