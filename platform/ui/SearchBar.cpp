/*
 * Builds a grey bar around a rounded TextField with a magnifier left view and a search return key,
 * plus a cancel button that is a subview only while shown. FieldDelegate turns the field's
 * delegate calls into the bar's delegate calls. The field's EditingChanged event and the button's
 * TouchUpInside reach the bar's delegate through a weak pointer to the bar. create must run build
 * after the bar has a shared owner, because build calls shared_from_this. layoutSubviews narrows
 * the field to make room for the button.
 */
#include "ui/SearchBar.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kFieldMargin = 8;
constexpr double kCancelWidth = 52;
constexpr double kMagnifierWidth = 26;
const Color kBarColor = Color::rgb(201, 201, 206);
const Color kFieldColor = Color::white();
const Color kMagnifierColor = Color::gray(0.56);

// The magnifier in front of the text: a ring and a handle.
class MagnifierView : public View {
  public:
    static std::shared_ptr<MagnifierView> create() {
        return std::shared_ptr<MagnifierView>(new MagnifierView());
    }
    void draw(Canvas& canvas) override {
        Rect ring{9, 8, 10, 10};
        // The ring is a filled grey circle with a white circle inset 1.5 points on top of it,
        // which leaves a grey outline 1.5 points wide. The handle then runs out from its lower
        // right.
        canvas.fillEllipse(ring, kMagnifierColor);
        canvas.fillEllipse(ring.insetBy(1.5, 1.5), kFieldColor);
        canvas.drawLine({17.5, 16.5}, {21, 20}, kMagnifierColor, 1.8);
    }

  private:
    // Touches pass through the magnifier to the field beneath it.
    MagnifierView() : View({0, 0, kMagnifierWidth, 28}) { setUserInteractionEnabled(false); }
};

}  // namespace

// Passes the inner field's events on to the bar's delegate, in the bar's terms.
class SearchBar::FieldDelegate : public TextFieldDelegate {
  public:
    explicit FieldDelegate(SearchBar& bar) : bar_(bar) {}

    bool textFieldShouldBeginEditing(TextField&) override {
        auto delegate = bar_.delegate();
        // With no delegate, editing may begin.
        return !delegate || delegate->searchBarShouldBeginEditing(bar_);
    }
    void textFieldDidBeginEditing(TextField&) override {
        if (auto delegate = bar_.delegate()) {
            delegate->searchBarTextDidBeginEditing(bar_);
        }
    }
    void textFieldDidEndEditing(TextField&) override {
        if (auto delegate = bar_.delegate()) {
            delegate->searchBarTextDidEndEditing(bar_);
        }
    }
    bool textFieldShouldReturn(TextField&) override {
        if (auto delegate = bar_.delegate()) {
            delegate->searchBarSearchButtonClicked(bar_);
        }
        // The bar's delegate hears the search key whatever it does; the field always gets false.
        return false;
    }

  private:
    // The bar owns this object, so the reference never outlives it.
    SearchBar& bar_;
};

std::shared_ptr<SearchBar> SearchBar::create(const Rect& frame) {
    std::shared_ptr<SearchBar> bar(new SearchBar(frame));
    bar->build();
    return bar;
}

SearchBar::SearchBar(const Rect& frame) : View(frame) {
    setBackgroundColor(kBarColor);
}

void SearchBar::build() {
    field_ = TextField::create();
    field_->setBackgroundColor(kFieldColor);
    field_->setCornerRadius(5);
    field_->setClipsToBounds(true);
    field_->setFont(Font::system(14));
    field_->setReturnKeyType(ReturnKeyType::Search);
    field_->setClearButtonMode(TextFieldViewMode::WhileEditing);
    field_->setLeftView(MagnifierView::create());
    field_->setLeftViewMode(TextFieldViewMode::Always);
    fieldDelegate_ = std::make_shared<FieldDelegate>(*this);
    field_->setDelegate(fieldDelegate_);
    // The handlers capture only a weak pointer: the field and button belong to the bar, so a
    // strong capture would let the bar keep itself alive.
    std::weak_ptr<SearchBar> weakSelf = std::static_pointer_cast<SearchBar>(shared_from_this());
    field_->addTarget(ControlEvent::EditingChanged, [weakSelf](Control&) {
        auto self = weakSelf.lock();
        // A bar already destroyed, or one with no delegate, sends nothing.
        if (auto delegate = self ? self->delegate() : nullptr) {
            delegate->searchBarTextDidChange(*self, self->text());
        }
    });
    addSubview(field_);

    // The button is made once and kept; setShowsCancelButton only adds it to the view or takes it
    // off.
    cancelButton_ = Button::create();
    cancelButton_->setTitle("取消");
    cancelButton_->setTitleColor(Color::hex(0x007AFF));
    cancelButton_->titleLabel().setFont(Font::system(17));
    cancelButton_->addTarget(ControlEvent::TouchUpInside, [weakSelf](Control&) {
        auto self = weakSelf.lock();
        if (auto delegate = self ? self->delegate() : nullptr) {
            delegate->searchBarCancelButtonClicked(*self);
        }
    });
    setNeedsLayout();
}

void SearchBar::setShowsCancelButton(bool shows, bool) {
    if (shows == showsCancelButton_) {
        return;
    }
    showsCancelButton_ = shows;
    if (shows) {
        addSubview(cancelButton_);
    } else {
        cancelButton_->removeFromSuperview();
    }
    setNeedsLayout();
    // Lays out at once, so the field's new width is in place before the call returns.
    layoutIfNeeded();
}

Size SearchBar::sizeThatFits(Size limit) const {
    // A width of zero or less offered counts as nothing offered and gives 320.
    return {limit.width > 0 ? limit.width : 320, kDefaultHeight};
}

void SearchBar::layoutSubviews() {
    Rect area = bounds().insetBy(kFieldMargin, kFieldMargin);
    if (showsCancelButton_) {
        // For example, bounds 320 wide give a field area of 8 to 312; with the button shown the
        // field ends at 260 and the button spans 262 to 314.
        area.size.width -= kCancelWidth;
        cancelButton_->setFrame({area.maxX() + 2, 0, kCancelWidth, bounds().height()});
    }
    // A bar too narrow for the margins and the button still gets a field of width zero, never a
    // negative one.
    area.size.width = std::max(area.size.width, 0.0);
    field_->setFrame(area);
}

}  // namespace ui
