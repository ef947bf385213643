/*
 * Navigation bar items are built only through the three factories. Each setter fires the changed
 * signal only when it really alters what the bar shows, so setting the current value again stays
 * silent.
 */
#include "ui/BarButtonItem.h"

namespace ui {

std::shared_ptr<BarButtonItem> BarButtonItem::withTitle(const std::string& title, Action action) {
    // The constructor is private, so the item is wrapped here rather than built with make_shared.
    std::shared_ptr<BarButtonItem> item(new BarButtonItem());
    item->title_ = title;
    item->action_ = std::move(action);
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withImage(std::shared_ptr<const Image> image,
                                                        Action action) {
    std::shared_ptr<BarButtonItem> item(new BarButtonItem());
    item->image_ = std::move(image);
    item->action_ = std::move(action);
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withCustomView(std::shared_ptr<View> view) {
    // A custom view item gets no action, so trigger does nothing for it until setAction gives it
    // one.
    std::shared_ptr<BarButtonItem> item(new BarButtonItem());
    item->customView_ = std::move(view);
    return item;
}

void BarButtonItem::setTitle(const std::string& title) {
    if (title == title_) {
        return;
    }
    title_ = title;
    changed_.emit();
}

void BarButtonItem::setImage(std::shared_ptr<const Image> image) {
    // Images are compared by pointer, so an equal picture in a different object still counts as a
    // change.
    if (image == image_) {
        return;
    }
    image_ = std::move(image);
    changed_.emit();
}

void BarButtonItem::setCustomView(std::shared_ptr<View> view) {
    if (view == customView_) {
        return;
    }
    customView_ = std::move(view);
    changed_.emit();
}

void BarButtonItem::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    changed_.emit();
}

void BarButtonItem::trigger() {
    if (enabled_ && action_) {
        auto action = action_;  // the action may replace itself
        action();
    }
}

}  // namespace ui
