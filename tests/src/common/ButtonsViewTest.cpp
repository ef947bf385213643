/*
 * Tests the grid that turns a list of service-type models into tappable buttons. Each test builds
 * the grid through makeGrid, which attaches the TapRecorder delegate and sets the grid across a
 * 320-point width with its bottom at y = 568. It then feeds the grid models made by serviceType
 * and inspects the buttons that buttonsOf pulls from its subviews. The cases cover the empty grid,
 * the two-row layout and its cap, the image-over-title content of each button, taps reaching the
 * delegate with the model's value as tag, and the replacement of buttons when new models arrive.
 */
#include "common/ButtonsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonTestSupport.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

using common::ButtonsView;
using models::OrderStatesModel;

// Delegate that records the tag of each button reported to it, in report order, so a test can
// compare the whole sequence of taps at once.
class TapRecorder : public common::ButtonsViewDelegate {
  public:
    void buttionClick(ui::Button& button) override { tags.push_back(button.tag()); }
    std::vector<int> tags;
};

// Builds one model whose Value is the decimal text of value, which the grid turns into the
// button's tag: serviceType(8, ...) gives a button tagged 8.
OrderStatesModel serviceType(int value, const std::string& text,
                             const std::string& image = "icon_type") {
    auto model = OrderStatesModel::initWithModel_andTitle(image, "");
    model.Value = std::to_string(value);
    model.Text = text;
    return model;
}

// Models valued 1 to count, so the tags run 1, 2, ... in the same order as the buttons; a count of
// 0 gives an empty list.
std::vector<OrderStatesModel> serviceTypes(int count) {
    std::vector<OrderStatesModel> models;
    for (int i = 1; i <= count; ++i) {
        models.push_back(serviceType(i, "类型" + std::to_string(i)));
    }
    return models;
}

// Keeps only the Button children, in subview order, and skips any other kind of view the grid
// holds.
std::vector<std::shared_ptr<ui::Button>> buttonsOf(const ui::View& grid) {
    std::vector<std::shared_ptr<ui::Button>> buttons;
    for (const auto& child : grid.subviews()) {
        if (auto button = std::dynamic_pointer_cast<ui::Button>(child)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

class ButtonsViewTest : public common_test::KeyWindowTest {
  protected:
    // A grid as the homes make it: the whole width, 180 points high for four to six types.
    std::shared_ptr<ButtonsView> makeGrid(double height = 180) {
        auto grid = ButtonsView::create();
        grid->setDelegate(delegate);
        // The value 568 - height puts the grid's bottom edge at y = 568; with the default 180 the
        // frame is {0, 388, 320, 180}.
        grid->setFrame({0, 568 - height, 320, height});
        window->addSubview(grid);
        return grid;
    }

    // Shared pointer handed to every grid that makeGrid builds; tests read the recorded tags from
    // it after tapping.
    std::shared_ptr<TapRecorder> delegate = std::make_shared<TapRecorder>();
};

TEST_F(ButtonsViewTest, StartsEmptyOnTranslucentWhite) {
    auto grid = ButtonsView::create();
    EXPECT_EQ(grid->frame(), ui::Rect());
    EXPECT_EQ(grid->backgroundColor(), ui::Color::white(0.8));
    EXPECT_EQ(grid->num(), 0);
    // An empty model list adds no subviews and leaves myBtn null.
    grid->setImgsArray({});
    EXPECT_TRUE(grid->subviews().empty());
    EXPECT_EQ(grid->myBtn(), nullptr);
}

TEST_F(ButtonsViewTest, LaysOutUpToTwoRowsOfThree) {
    struct Case {
        int models;
        std::vector<ui::Point> centres;  // of the buttons, in order; tags run 1, 2, ...
        int rows;
    };
    // W = 320: columns at W/4 - 15, W/2, 3W/4 + 15; rows at 50 and H/2 + 40.
    const Case cases[] = {
        {0, {}, 0},
        {2, {{65, 50}, {160, 50}}, 1},
        {3, {{65, 50}, {160, 50}, {255, 50}}, 1},
        {4, {{65, 50}, {160, 50}, {255, 50}, {65, 130}}, 2},
        {6, {{65, 50}, {160, 50}, {255, 50}, {65, 130}, {160, 130}, {255, 130}}, 2},
        {7, {{65, 50}, {160, 50}, {255, 50}, {65, 130}}, 2},
    };
    // Each case gets a fresh grid and removes it at the end, so buttons from an earlier case never
    // stay in the window.
    for (const auto& c : cases) {
        auto grid = makeGrid();
        grid->setImgsArray(serviceTypes(c.models));
        auto buttons = buttonsOf(*grid);
        ASSERT_EQ(buttons.size(), c.centres.size()) << c.models << " models";
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // For four models the fourth button wraps to the first column of the second row: x =
            // 320/4 - 15 = 65 and y = 180/2 + 40 = 130.
            EXPECT_EQ(buttons[i]->center(), c.centres[i]) << c.models << " models, button " << i;
            EXPECT_EQ(buttons[i]->frame().size, (ui::Size{70, 70}));
            EXPECT_EQ(buttons[i]->tag(), static_cast<int>(i) + 1);
        }
        EXPECT_EQ(grid->num(), static_cast<int>(c.centres.size()));
        EXPECT_EQ(grid->myH_Num(), c.rows);
        // myBtn is the last button added, or null when the grid has none.
        EXPECT_EQ(grid->myBtn(), buttons.empty() ? nullptr : buttons.back());
        grid->removeFromSuperview();
    }
}

TEST_F(ButtonsViewTest, ButtonShowsTheImageOverTheTitleAndLetsTouchesThrough) {
    auto grid = makeGrid(100);
    grid->setImgsArray(
        {serviceType(1, "随叫随到", "icon_type"), serviceType(2, "预约用车", "no_such_image")});
    auto buttons = buttonsOf(*grid);
    ASSERT_EQ(buttons.size(), 2u);

    // Subview 0 must be the image and subview 1 the title, and both have interaction turned off so
    // touches fall through to the button.
    for (const auto& button : buttons) {
        ASSERT_EQ(button->subviews().size(), 2u);
        auto image = std::dynamic_pointer_cast<ui::ImageView>(button->subviews()[0]);
        auto title = std::dynamic_pointer_cast<ui::Label>(button->subviews()[1]);
        ASSERT_TRUE(image && title);
        EXPECT_FALSE(image->isUserInteractionEnabled());
        EXPECT_FALSE(title->isUserInteractionEnabled());
        // The +1 lets the image's bottom edge reach up to one point past the title's top.
        EXPECT_LT(image->frame().maxY(), title->frame().minY() + 1);
        EXPECT_EQ(title->textAlignment(), ui::TextAlignment::Center);
        EXPECT_EQ(title->font(), ui::Font::system(13));
    }
    auto firstImage = std::static_pointer_cast<ui::ImageView>(buttons[0]->subviews()[0]);
    EXPECT_FALSE(firstImage->image()->isEmpty());
    // A name with no matching resource still yields an image view, holding an empty image, while
    // the title still shows its text.
    auto missingImage = std::static_pointer_cast<ui::ImageView>(buttons[1]->subviews()[0]);
    EXPECT_TRUE(missingImage->image()->isEmpty());
    EXPECT_EQ(buttons[1]->subviews()[1]->visibleText(), "预约用车");
}

TEST_F(ButtonsViewTest, TapReportsTheButtonTaggedWithTheTypesValue) {
    auto grid = makeGrid(100);
    grid->setImgsArray({serviceType(1, "随叫随到"), serviceType(8, "1小时30公里")});
    auto buttons = buttonsOf(*grid);
    ASSERT_EQ(buttons.size(), 2u);

    // A tap on the title below the button's image still reaches the button.
    auto title = buttons[1]->subviews()[1];
    // The tap lands at the title's centre in window coordinates, so it goes through the window
    // rather than straight to the button.
    window->tap(title->frameInWindow().center());
    tapOn(*buttons[0]);
    // Tags arrive in tap order: first 8 from the second model, then 1.
    EXPECT_EQ(delegate->tags, (std::vector<int>{8, 1}));
}

TEST_F(ButtonsViewTest, ButtonKeptAfterTheGridIsGoneReportsNothing) {
    auto grid = makeGrid(100);
    grid->setImgsArray({serviceType(8, "1小时30公里")});
    auto kept = buttonsOf(*grid).front();
    grid->removeFromSuperview();
    // Dropping the last shared pointer destroys the grid while its button lives on in the window.
    grid.reset();
    window->addSubview(kept);
    tapOn(*kept);
    // Nothing was recorded, so the button no longer reports its taps once its grid is gone.
    EXPECT_TRUE(delegate->tags.empty());
}

TEST_F(ButtonsViewTest, NewModelsReplaceTheButtonsOfThePreviousOnes) {
    auto grid = makeGrid();
    grid->setImgsArray(serviceTypes(5));
    // The two new models replace all five earlier buttons instead of adding to them, and num and
    // imgsArray follow the new list.
    grid->setImgsArray({serviceType(4, "接机"), serviceType(5, "接站")});
    auto buttons = buttonsOf(*grid);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->tag(), 4);
    EXPECT_EQ(buttons[1]->tag(), 5);
    EXPECT_EQ(grid->num(), 2);
    EXPECT_EQ(grid->imgsArray().size(), 2u);
}

}  // namespace
