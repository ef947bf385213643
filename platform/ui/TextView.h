#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/TextRange.h"
#include "ui/Responder.h"
#include "ui/ScrollView.h"
#include "ui/TextInputTraits.h"
#include "ui/TextViewDelegate.h"

namespace ui {

// A multi-line editable text. A tap gives it the keyboard focus; typing goes through the
// delegate's should-change gate (the return key types a line break through it too), and every
// accepted edit tells the delegate it changed. Text set in code passes no gate and tells nobody.
// The caret stays at the end of the text. Long text wraps; a text taller than the box scrolls,
// by the wheel or a drag, and while editing the box keeps the caret in view.
class TextView : public ScrollView, public Responder {
  public:
    static std::shared_ptr<TextView> create(const Rect& frame = {});

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    // A text view that is not editable takes no focus.
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);

    KeyboardType keyboardType() const override { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    ReturnKeyType returnKeyType() const override { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }

    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // Responder.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void forceResignFirstResponder() override;
    bool isFirstResponder() const override;
    // Typing only reaches a focused text view; the return key types "\n".
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void pressReturn() override;
    std::optional<std::string> copyableText() const override { return text_; }
    void deleteAllText() override;
    void setMarkedText(const std::string& utf8) override;
    const std::string& markedText() const { return markedText_; }
    // In content coordinates, as everything the text view draws.
    std::optional<Rect> caretRect() const override;

    // Where the text goes, in content coordinates: the box less the text's margins, from the
    // top of the content.
    Rect textRect() const;

    std::string className() const override { return "UITextView"; }
    std::string visibleText() const override { return text_; }
    void draw(Canvas& canvas) override;

  protected:
    explicit TextView(const Rect& frame);

    void didMoveToWindow() override;
    void layoutSubviews() override;
    // A tap, not a drag, gives the text view the focus.
    void tapped(const Touch& down, const Touch& up) override;

  private:
    void edit(foundation::TextRange range, const std::string& replacement);
    void endEditing();
    // The text and, while an input method composes, the composition after it.
    std::string shownText() const { return text_ + markedText_; }
    TextStyle textStyle() const;
    // The caret after `text` laid out in the text rect, in content coordinates.
    Rect caretAfter(const std::string& text) const;
    // The content is as tall as the text and its margins; then the caret is brought into view.
    void textDidChange();
    void scrollCaretIntoView();
    void drawMarkedUnderline(Canvas& canvas) const;

    std::string text_;
    std::string markedText_;
    Font font_ = Font::system(12);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Left;
    bool editable_ = true;
    KeyboardType keyboardType_ = KeyboardType::Default;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    std::weak_ptr<TextViewDelegate> delegate_;
};

}  // namespace ui
