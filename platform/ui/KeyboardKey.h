#pragma once

#include <memory>
#include <string>

#include "ui/Control.h"
#include "ui/KeyboardLayout.h"

namespace ui {

// One key of the on-screen keyboard. It is found by its accessibility identifier ("key-a",
// "key-delete") and shows no text to queries, so that a screen's own texts are never confused
// with the keyboard's captions.
class KeyboardKey : public Control {
  public:
    static std::shared_ptr<KeyboardKey> create(KeyDefinition definition, std::string caption,
                                               bool accented);

    const KeyDefinition& definition() const { return definition_; }
    const std::string& caption() const { return caption_; }
    // An accented key is the blue return key of a field that goes, searches, sends or finishes.
    bool isAccented() const { return accented_; }

    std::string className() const override { return "UIKeyboardKey"; }
    void draw(Canvas& canvas) override;

  protected:
    KeyboardKey(KeyDefinition definition, std::string caption, bool accented);
    void stateDidChange() override { setNeedsDisplay(); }

  private:
    bool isFunctionKey() const;
    Color faceColor() const;
    void drawDeleteSymbol(Canvas& canvas, const Color& color) const;
    void drawShiftSymbol(Canvas& canvas, const Color& color) const;

    KeyDefinition definition_;
    std::string caption_;
    bool accented_;
};

}  // namespace ui
