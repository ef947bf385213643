#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/BarButtonItem.h"
#include "ui/ChangeSignal.h"
#include "ui/View.h"

namespace ui {

// What the navigation bar shows while its controller is on top: a title or a title view, the
// buttons on either side, and how the back button looks on the next screen. Each controller has
// one; changes show on the bar at once.
class NavigationItem : public std::enable_shared_from_this<NavigationItem> {
  public:
    using Items = std::vector<std::shared_ptr<BarButtonItem>>;

    static std::shared_ptr<NavigationItem> create(const std::string& title = {});

    NavigationItem(const NavigationItem&) = delete;
    NavigationItem& operator=(const NavigationItem&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    // Shown in place of the title when set.
    const std::shared_ptr<View>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<View> view);

    // The single-item forms read and replace the first item of each side.
    std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item);
    const Items& leftBarButtonItems() const { return leftItems_; }
    void setLeftBarButtonItems(Items items);
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item);
    const Items& rightBarButtonItems() const { return rightItems_; }
    void setRightBarButtonItems(Items items);

    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides);
    // How the back button of the screen above this one looks; its title wins over this item's.
    const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return backItem_; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);

    // Fires when anything above changes, including the title or state of its bar button items.
    ChangeSignal& changed() { return changed_; }

  private:
    explicit NavigationItem(std::string title) : title_(std::move(title)) {}
    static Items withoutNulls(Items items);
    void listenTo(const std::shared_ptr<BarButtonItem>& item);

    std::string title_;
    std::shared_ptr<View> titleView_;
    Items leftItems_;
    Items rightItems_;
    bool hidesBackButton_ = false;
    std::shared_ptr<BarButtonItem> backItem_;
    ChangeSignal changed_;
};

}  // namespace ui
