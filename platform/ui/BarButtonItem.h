#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/ChangeSignal.h"
#include "ui/Image.h"
#include "ui/View.h"

namespace ui {

// A button of a navigation bar, described by a title, an image or a custom view. The bar makes
// the button view for titled and image items; a custom view is shown as it is and handles its
// own touches. The action runs when the bar's button is pressed while the item is enabled.
class BarButtonItem {
  public:
    using Action = std::function<void()>;

    static std::shared_ptr<BarButtonItem> withTitle(const std::string& title, Action action);
    static std::shared_ptr<BarButtonItem> withImage(std::shared_ptr<const Image> image,
                                                    Action action);
    static std::shared_ptr<BarButtonItem> withCustomView(std::shared_ptr<View> view);

    BarButtonItem(const BarButtonItem&) = delete;
    BarButtonItem& operator=(const BarButtonItem&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    // nullptr when the item has no image.
    const std::shared_ptr<const Image>& image() const { return image_; }
    void setImage(std::shared_ptr<const Image> image);
    const std::shared_ptr<View>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<View> view);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void setAction(Action action) { action_ = std::move(action); }

    // Runs the action when the item is enabled and has one.
    void trigger();

    // Fires whenever something the bar shows changes.
    ChangeSignal& changed() { return changed_; }

  private:
    BarButtonItem() = default;

    std::string title_;
    std::shared_ptr<const Image> image_;
    std::shared_ptr<View> customView_;
    bool enabled_ = true;
    int tag_ = 0;
    Action action_;
    ChangeSignal changed_;
};

}  // namespace ui
