#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationItem.h"
#include "ui/View.h"

namespace ui {

// The bar at the top of a navigation stack. It shows the top item: its title (or title view)
// in the middle, its left and right buttons at the sides, and, when the top item has no left
// button, is not the first and does not hide it, a back button titled after the item below.
// The bar is 44 points high under the 20-point status bar, whose area it paints in its colour.
class NavigationBar : public View {
  public:
    static constexpr double kHeight = 44;
    static constexpr double kStatusBarHeight = 20;

    struct TitleTextAttributes {
        Color color = Color::black();
        Font font = Font::boldSystem(17);
        friend bool operator==(const TitleTextAttributes&, const TitleTextAttributes&) = default;
    };

    static std::shared_ptr<NavigationBar> create(const Rect& frame = {});

    // Look. A clear bar tint means the platform's light grey.
    const Color& barTintColor() const { return barTintColor_; }
    void setBarTintColor(const Color& color);
    // The colour of the titles of the buttons the bar makes.
    const Color& tintColor() const { return tintColor_; }
    void setTintColor(const Color& color);
    const TitleTextAttributes& titleTextAttributes() const { return titleAttributes_; }
    void setTitleTextAttributes(const TitleTextAttributes& attributes);
    // A translucent bar lies over the content; an opaque one sits above it.
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    // Painted instead of the bar tint when set.
    const std::shared_ptr<const Image>& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(std::shared_ptr<const Image> image);

    // The items of the stack, bottom first; the last one is shown.
    const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items);
    std::shared_ptr<NavigationItem> topItem() const;
    // Runs when the back button is pressed (the navigation controller pops).
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

    // What the bar shows now.
    const std::shared_ptr<Button>& backButton() const { return backButton_; }
    const std::vector<std::shared_ptr<View>>& leftViews() const { return leftViews_; }
    const std::vector<std::shared_ptr<View>>& rightViews() const { return rightViews_; }
    // The top item's title view, or the label of its title; nullptr without a top item.
    const std::shared_ptr<View>& titleView() const { return titleView_; }

    std::string className() const override { return "UINavigationBar"; }
    void draw(Canvas& canvas) override;

  protected:
    explicit NavigationBar(const Rect& frame);
    void layoutSubviews() override;

  private:
    void reload();
    void clearShownViews();
    std::shared_ptr<View> viewForItem(const std::shared_ptr<BarButtonItem>& item) const;
    std::shared_ptr<Button> makeBackButton();
    std::shared_ptr<View> makeTitleView(const NavigationItem& item);
    void listenToItems();
    void layoutItems();
    double placeSide(const std::vector<std::shared_ptr<View>>& views, bool fromLeft);

    Color barTintColor_;
    Color tintColor_;
    TitleTextAttributes titleAttributes_;
    bool translucent_ = true;
    std::shared_ptr<const Image> backgroundImage_;
    std::vector<std::shared_ptr<NavigationItem>> items_;
    std::function<void()> backAction_;
    std::shared_ptr<Button> backButton_;
    std::vector<std::shared_ptr<View>> leftViews_;
    std::vector<std::shared_ptr<View>> rightViews_;
    std::shared_ptr<View> titleView_;
    Size titleSize_;
};

}  // namespace ui
