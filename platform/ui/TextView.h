#pragma once

#include <memory>
#include <string>

#include "foundation/TextRange.h"
#include "ui/Responder.h"
#include "ui/TextInputTraits.h"
#include "ui/TextViewDelegate.h"
#include "ui/View.h"

namespace ui {

// A multi-line editable text. A tap gives it the keyboard focus; typing goes through the
// delegate's should-change gate (the return key types a line break through it too), and every
// accepted edit tells the delegate it changed. Text set in code passes no gate and tells nobody.
// The caret stays at the end of the text. Long text wraps; what does not fit is clipped.
class TextView : public View, public Responder {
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

    // Where the text goes: the bounds less the text's margins.
    Rect textRect() const;

    std::string className() const override { return "UITextView"; }
    std::string visibleText() const override { return text_; }
    void draw(Canvas& canvas) override;

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

  protected:
    explicit TextView(const Rect& frame);

    void didMoveToWindow() override;

  private:
    void edit(foundation::TextRange range, const std::string& replacement);
    void endEditing();
    TextStyle textStyle() const;
    void drawCaret(Canvas& canvas, const Rect& textBox) const;

    std::string text_;
    Font font_ = Font::system(12);
    Color textColor_ = Color::black();
    TextAlignment alignment_ = TextAlignment::Left;
    bool editable_ = true;
    KeyboardType keyboardType_ = KeyboardType::Default;
    ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
    std::weak_ptr<TextViewDelegate> delegate_;
    bool tracking_ = false;
};

}  // namespace ui
