/*
 * Shows the top item of its stack: the left buttons or a back button, the right buttons, and a
 * title in between. A change to the tint, the title attributes, the items, or any item's changed
 * signal calls reload. reload throws away every view the bar shows, builds them again from the top
 * item and lays them out. layoutItems packs the left views from the left margin and the right
 * views from the right margin, then fits the title into the gap between them. draw paints the
 * background up through the status bar area and a hairline at the bottom. The back button acts
 * only through backAction_, which the bar's owner sets.
 */
#include "ui/NavigationBar.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kMargin = 8;
constexpr double kSpacing = 8;
constexpr double kMinButtonHeight = 30;
constexpr const char* kDefaultBackTitle = "Back";
const Color kDefaultBarColor = Color::gray(0.97);
const Color kDefaultTint = Color::hex(0x007AFF);
const Color kHairline = Color::black(0.3);

// The back button names the screen it leads to: its back item's title, else its own title.
std::string backTitleOf(const NavigationItem& item) {
    // A back item with a non-empty title wins. Otherwise the item's own title is used, and "Back"
    // when that is empty too.
    if (const auto& back = item.backBarButtonItem(); back && !back->title().empty()) {
        return back->title();
    }
    return item.title().empty() ? kDefaultBackTitle : item.title();
}

void fitBarButton(View& button) {
    button.sizeToFit();
    Size size = button.frame().size;
    // Keeps the fitted width and raises the height to at least 30. For example, a fitted 60×22
    // button becomes 60×30.
    button.setFrame({button.frame().origin, {size.width, std::max(size.height, kMinButtonHeight)}});
}

}  // namespace

std::shared_ptr<NavigationBar> NavigationBar::create(const Rect& frame) {
    // The constructor is protected, so create is the way to get a bar owned by a shared_ptr, which
    // shared_from_this in listenToItems and makeBackButton relies on.
    return std::shared_ptr<NavigationBar>(new NavigationBar(frame));
}

NavigationBar::NavigationBar(const Rect& frame) : View(frame), tintColor_(kDefaultTint) {}

void NavigationBar::setBarTintColor(const Color& color) {
    if (color == barTintColor_) {
        return;
    }
    barTintColor_ = color;
    // The bar tint is only read in draw, so a redraw is enough and no rebuild is needed.
    setNeedsDisplay();
}

void NavigationBar::setTintColor(const Color& color) {
    if (color == tintColor_) {
        return;
    }
    tintColor_ = color;
    // The tint is baked into the buttons when they are made, so they have to be rebuilt.
    reload();
}

void NavigationBar::setTitleTextAttributes(const TitleTextAttributes& attributes) {
    if (attributes == titleAttributes_) {
        return;
    }
    titleAttributes_ = attributes;
    reload();
}

void NavigationBar::setTranslucent(bool translucent) {
    if (translucent == translucent_) {
        return;
    }
    translucent_ = translucent;
    // Whoever places the content under the bar lays it out again.
    if (auto parent = superview()) {
        parent->setNeedsLayout();
    }
    setNeedsDisplay();
}

void NavigationBar::setBackgroundImage(std::shared_ptr<const Image> image) {
    if (image == backgroundImage_) {
        return;
    }
    backgroundImage_ = std::move(image);
    setNeedsDisplay();
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items) {
    // Nulls are removed before the comparison, so {a, nullptr} counts as equal to {a} and causes
    // no reload.
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    if (items == items_) {
        return;
    }
    items_ = std::move(items);
    listenToItems();
    reload();
}

std::shared_ptr<NavigationItem> NavigationBar::topItem() const {
    return items_.empty() ? nullptr : items_.back();
}

void NavigationBar::listenToItems() {
    auto weak =
        std::weak_ptr<NavigationBar>(std::static_pointer_cast<NavigationBar>(shared_from_this()));
    for (const auto& item : items_) {
        // The capture is weak, so an item's signal does not keep the bar alive.
        item->changed().connect([weak] {
            if (auto self = weak.lock()) {
                self->reload();
            }
        });
    }
}

void NavigationBar::clearShownViews() {
    auto shown = leftViews_;
    shown.insert(shown.end(), rightViews_.begin(), rightViews_.end());
    if (titleView_) {
        shown.push_back(titleView_);
    }
    for (const auto& view : shown) {
        // Only views still inside this bar are removed. A custom view that now sits elsewhere is
        // left where it is.
        if (view->superview().get() == this) {
            view->removeFromSuperview();
        }
    }
    leftViews_.clear();
    rightViews_.clear();
    titleView_.reset();
    backButton_.reset();
}

void NavigationBar::reload() {
    clearShownViews();
    auto top = topItem();
    if (!top) {
        return;
    }
    for (const auto& item : top->leftBarButtonItems()) {
        leftViews_.push_back(viewForItem(item));
    }
    // A back button appears only when there are no left items, there is an item below the top one,
    // and the top one does not hide it.
    if (leftViews_.empty() && items_.size() > 1 && !top->hidesBackButton()) {
        backButton_ = makeBackButton();
        leftViews_.push_back(backButton_);
    }
    for (const auto& item : top->rightBarButtonItems()) {
        rightViews_.push_back(viewForItem(item));
    }
    titleView_ = makeTitleView(*top);
    for (const auto* side : {&leftViews_, &rightViews_}) {
        for (const auto& view : *side) {
            addSubview(view);
        }
    }
    // The title is added after the side views, so it lies above them.
    addSubview(titleView_);
    layoutItems();
}

std::shared_ptr<View> NavigationBar::viewForItem(const std::shared_ptr<BarButtonItem>& item) const {
    if (const auto& custom = item->customView()) {
        // Only a custom view with an empty frame is sized to fit. One with a frame keeps its size.
        if (custom->frame().isEmpty()) {
            custom->sizeToFit();
        }
        return custom;
    }
    auto button = Button::create(ButtonType::System);
    button->setTitle(item->title());
    button->setImage(item->image());
    button->setTitleColor(tintColor_);
    button->setEnabled(item->isEnabled());
    button->addTarget(ControlEvent::TouchUpInside,
                      [weak = std::weak_ptr<BarButtonItem>(item)](Control&) {
                          if (auto pressed = weak.lock()) {
                              pressed->trigger();
                          }
                      });
    fitBarButton(*button);
    return button;
}

std::shared_ptr<Button> NavigationBar::makeBackButton() {
    auto button = Button::create(ButtonType::System);
    // items_[size − 2] is the item just below the top one. reload calls this only when there are
    // at least two items.
    button->setTitle(backTitleOf(*items_[items_.size() - 2]));
    button->setTitleColor(tintColor_);
    auto weak =
        std::weak_ptr<NavigationBar>(std::static_pointer_cast<NavigationBar>(shared_from_this()));
    button->addTarget(ControlEvent::TouchUpInside, [weak](Control&) {
        auto self = weak.lock();
        if (self && self->backAction_) {
            auto action = self->backAction_;  // popping rebuilds the bar and this button
            action();
        }
    });
    fitBarButton(*button);
    return button;
}

std::shared_ptr<View> NavigationBar::makeTitleView(const NavigationItem& item) {
    if (const auto& custom = item.titleView()) {
        // A custom title view's current frame size is taken as is. A label is measured with
        // sizeThatFits.
        titleSize_ = custom->frame().size;
        return custom;
    }
    auto label = Label::create(item.title());
    label->setFont(titleAttributes_.font);
    label->setTextColor(titleAttributes_.color);
    label->setTextAlignment(TextAlignment::Center);
    titleSize_ = label->sizeThatFits({});
    return label;
}

void NavigationBar::layoutSubviews() {
    layoutItems();
}

double NavigationBar::placeSide(const std::vector<std::shared_ptr<View>>& views, bool fromLeft) {
    // Example on a 320-wide bar. Left views 50 wide: x starts at 8, the view spans 8–58 and the
    // call returns 58. Right views 40 and 30 wide: x starts at 312, the views span 272–312 and
    // 234–264, and the call returns 234, the left edge of the last one.
    double x = fromLeft ? kMargin : bounds().width() - kMargin;
    for (const auto& view : views) {
        Size size = view->frame().size;
        // Each view is centred vertically in the bar.
        double y = (bounds().height() - size.height) / 2;
        if (fromLeft) {
            view->setFrame({x, y, size.width, size.height});
            x += size.width + kSpacing;
        } else {
            x -= size.width;
            view->setFrame({x, y, size.width, size.height});
            x -= kSpacing;
        }
    }
    return fromLeft ? x - kSpacing : x + kSpacing;
}

void NavigationBar::layoutItems() {
    double leftEnd = placeSide(leftViews_, true);
    double rightStart = placeSide(rightViews_, false);
    if (!titleView_) {
        return;
    }
    // Centred on the bar when there is room, else pushed into the space between the buttons.
    double width = bounds().width();
    // Without buttons on a side, the title may reach the bar's edge on that side.
    double minX = leftViews_.empty() ? 0 : leftEnd + kSpacing;
    double maxX = rightViews_.empty() ? width : rightStart - kSpacing;
    double titleWidth = std::min(titleSize_.width, std::max(0.0, maxX - minX));
    // With minX 66, maxX 226 and width 320, a 100-wide title gets x = 110, which is centred. A
    // 200-wide title is cut to 160 wide, and its centred x of 80 is clamped to 66.
    double x = std::clamp((width - titleWidth) / 2, minX, std::max(minX, maxX - titleWidth));
    // The title is never taller than the bar, and it is centred in it.
    double height = std::min(titleSize_.height, bounds().height());
    titleView_->setFrame({x, (bounds().height() - height) / 2, titleWidth, height});
}

void NavigationBar::draw(Canvas& canvas) {
    // The status bar above shares the bar's background.
    Rect area{0, -kStatusBarHeight, bounds().width(), bounds().height() + kStatusBarHeight};
    if (backgroundImage_ && !backgroundImage_->isEmpty()) {
        canvas.drawImage(*backgroundImage_, area);
    } else {
        // A clear tint falls back to the default light grey.
        canvas.fillRect(area, barTintColor_.isClear() ? kDefaultBarColor : barTintColor_);
    }
    // A 0.5-wide line runs along the bar's bottom edge.
    canvas.drawLine({0, bounds().height()}, {bounds().width(), bounds().height()}, kHairline, 0.5);
}

}  // namespace ui
