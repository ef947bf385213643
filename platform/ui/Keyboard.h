#pragma once

#include <memory>
#include <vector>

#include "ui/KeyboardLayout.h"
#include "ui/TextInputTraits.h"
#include "ui/View.h"

namespace ui {

class KeyboardKey;

// The on-screen keyboard: the panel that covers the bottom of the window while a text input is
// edited, as on the phone (the window shows and hides it). Its keys type into whatever holds the
// keyboard focus, through the same calls as the physical keyboard, so every edit passes the
// input's own gate. Touches on the panel, between keys too, end here and never reach the views
// under it.
class Keyboard : public View {
  public:
    // The height a phone's keyboard takes, which the screens move their content up for.
    static constexpr double kHeight = 216;

    static std::shared_ptr<Keyboard> create(const Rect& frame = {});

    // Shows the first page of keys for a text input of this kind, unshifted.
    void configure(KeyboardType type, ReturnKeyType returnKey);
    KeyboardLayout::Page page() const { return page_; }
    bool isShifted() const { return shifted_; }
    const std::vector<std::shared_ptr<KeyboardKey>>& keys() const { return keys_; }

    std::string className() const override { return "UIKeyboard"; }
    void touchesBegan(const Touch&) override {}
    void touchesMoved(const Touch&) override {}
    void touchesEnded(const Touch&) override {}
    void touchesCancelled(const Touch&) override {}

  protected:
    explicit Keyboard(const Rect& frame);
    void layoutSubviews() override;

  private:
    void showPage(KeyboardLayout::Page page, bool shifted);
    void press(const KeyDefinition& definition);
    std::string captionFor(const KeyDefinition& definition) const;

    KeyboardType type_ = KeyboardType::Default;
    ReturnKeyType returnKey_ = ReturnKeyType::Default;
    KeyboardLayout::Page page_ = KeyboardLayout::Page::Letters;
    bool shifted_ = false;
    std::vector<std::shared_ptr<KeyboardKey>> keys_;
};

}  // namespace ui
