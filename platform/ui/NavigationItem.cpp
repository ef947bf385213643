/*
 * Holds what the bar shows for one controller. Each setter ignores a value equal to the current
 * one, and otherwise stores it and emits changed_. Left, right and back bar button items are
 * listened to, so their own changes emit changed_ as well. Nulls are removed from the side lists.
 * The constructor is private, so create is the only way to build one, and weak_from_this in
 * listenTo then has an owner to refer to.
 */
#include "ui/NavigationItem.h"

#include <algorithm>

namespace ui {

std::shared_ptr<NavigationItem> NavigationItem::create(const std::string& title) {
    return std::shared_ptr<NavigationItem>(new NavigationItem(title));
}

void NavigationItem::setTitle(const std::string& title) {
    if (title == title_) {
        return;
    }
    title_ = title;
    changed_.emit();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    if (view == titleView_) {
        return;
    }
    titleView_ = std::move(view);
    changed_.emit();
}

std::shared_ptr<BarButtonItem> NavigationItem::leftBarButtonItem() const {
    return leftItems_.empty() ? nullptr : leftItems_.front();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    // The single-item form replaces the whole side with a one-element list. A null item leaves the
    // side empty once nulls are removed.
    setLeftBarButtonItems(Items{std::move(item)});
}

void NavigationItem::setLeftBarButtonItems(Items items) {
    items = withoutNulls(std::move(items));
    // Compared after removing nulls, so a list that differs only by nulls emits nothing.
    if (items == leftItems_) {
        return;
    }
    leftItems_ = std::move(items);
    for (const auto& item : leftItems_) {
        listenTo(item);
    }
    changed_.emit();
}

std::shared_ptr<BarButtonItem> NavigationItem::rightBarButtonItem() const {
    return rightItems_.empty() ? nullptr : rightItems_.front();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    setRightBarButtonItems(Items{std::move(item)});
}

void NavigationItem::setRightBarButtonItems(Items items) {
    items = withoutNulls(std::move(items));
    if (items == rightItems_) {
        return;
    }
    rightItems_ = std::move(items);
    for (const auto& item : rightItems_) {
        listenTo(item);
    }
    changed_.emit();
}

void NavigationItem::setHidesBackButton(bool hides) {
    if (hides == hidesBackButton_) {
        return;
    }
    hidesBackButton_ = hides;
    changed_.emit();
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    if (item == backItem_) {
        return;
    }
    backItem_ = std::move(item);
    // A null back item is stored but not listened to.
    if (backItem_) {
        listenTo(backItem_);
    }
    changed_.emit();
}

NavigationItem::Items NavigationItem::withoutNulls(Items items) {
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    return items;
}

void NavigationItem::listenTo(const std::shared_ptr<BarButtonItem>& item) {
    // The capture is weak, so a bar button item does not keep this navigation item alive.
    item->changed().connect([weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->changed_.emit();
        }
    });
}

}  // namespace ui
