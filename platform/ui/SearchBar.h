#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/SearchBarDelegate.h"
#include "ui/TextField.h"
#include "ui/View.h"

namespace ui {

// A search field on a grey bar: a rounded text field with a magnifier and a placeholder, and a
// cancel button ("取消") beside it while the screen shows it. The keyboard's return key is the
// search key; it reaches the delegate and changes nothing else. The bar's text starts empty.
class SearchBar : public View {
  public:
    static constexpr double kDefaultHeight = 44;

    static std::shared_ptr<SearchBar> create(const Rect& frame = {});

    const std::string& text() const { return field_->text(); }
    // Sets the text without telling the delegate.
    void setText(const std::string& text) { field_->setText(text); }
    const std::string& placeholder() const { return field_->placeholder(); }
    void setPlaceholder(const std::string& placeholder) { field_->setPlaceholder(placeholder); }

    bool showsCancelButton() const { return showsCancelButton_; }
    // Nothing animates; the flag is for callers that state it.
    void setShowsCancelButton(bool shows, bool animated = false);
    // The cancel button, for its title and colour; it is a subview while shown.
    Button& cancelButton() { return *cancelButton_; }
    // The text field inside the bar; it is the one that takes the keyboard focus.
    TextField& searchField() { return *field_; }

    std::shared_ptr<SearchBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<SearchBarDelegate> delegate) { delegate_ = std::move(delegate); }

    bool becomeFirstResponder() { return field_->becomeFirstResponder(); }
    bool resignFirstResponder() { return field_->resignFirstResponder(); }
    bool isFirstResponder() const { return field_->isFirstResponder(); }

    std::string className() const override { return "UISearchBar"; }
    // As wide as offered (the screen's width when nothing is offered), one bar high.
    Size sizeThatFits(Size limit) const override;

  protected:
    explicit SearchBar(const Rect& frame);

    void layoutSubviews() override;

  private:
    class FieldDelegate;

    void build();

    std::shared_ptr<TextField> field_;
    std::shared_ptr<Button> cancelButton_;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
    std::weak_ptr<SearchBarDelegate> delegate_;
    bool showsCancelButton_ = false;
};

}  // namespace ui
