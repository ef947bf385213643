/*
 * Checks that the home service grid, shown in a 320×568 host, sends taps on every visible point of
 * each service button's picture and caption to that button, and a tap on the arrow's middle to the
 * arrow. The grid is shown with five, six and seven types. It is checked as first shown and again
 * after each of two arrow toggles made with filterBtnClick. Hit testing starts at the host, so a
 * part cut off by the grid's frame or the host's bounds is not required to take taps.
 */
#include "home/HomeServiceGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ButtonsViewDelegate.h"
#include "models/OrderStatesModel.h"
#include "ui/Button.h"
#include "ui/View.h"

namespace {

using home::HomeServiceGrid;
using models::OrderStatesModel;

// Ignores taps, since only hit testing is checked, not what a tap does.
class NoTaps : public common::ButtonsViewDelegate {
  public:
    void buttionClick(ui::Button&) override {}
};

// The initialiser puts the text in imgurl and an empty title; Value and Text are then set as the
// service sends them.
OrderStatesModel serviceType(int value, const std::string& text) {
    auto model = OrderStatesModel::initWithModel_andTitle(text, "");
    model.Value = std::to_string(value);
    model.Text = text;
    return model;
}

std::vector<OrderStatesModel> personalTypes() {
    return {serviceType(1, "随叫随到"), serviceType(2, "预约用车"), serviceType(4, "接送机"),
            serviceType(5, "接送站"), serviceType(8, "1小时30公里")};
}

std::vector<OrderStatesModel> enterpriseTypes() {
    return {serviceType(1, "随叫随到"), serviceType(2, "预约用车"), serviceType(3, "自有车辆"),
            serviceType(4, "接送机"),   serviceType(5, "接送站"),   serviceType(8, "1小时30公里")};
}

// The six enterprise types plus one more.
std::vector<OrderStatesModel> sevenTypes() {
    auto types = enterpriseTypes();
    types.push_back(serviceType(9, "包车"));
    return types;
}

// Every point of `rect` (in `view`'s coordinates), a point apart, that a person can see: inside
// the host's bounds and the grid's frame. The host is the root, at the origin.
std::vector<ui::Point> visiblePointsOf(const ui::View& view, const ui::Rect& rect,
                                       const ui::View& host, const ui::View& grid) {
    std::vector<ui::Point> points;
    // Only the origin is converted and the size is kept, which holds while no view in between is
    // scaled.
    ui::Point origin = view.convertToWindow(rect.origin);
    ui::Rect inHost{origin.x, origin.y, rect.width(), rect.height()};
    // Samples the centre of each whole-point cell: a 2×1 rect at (10, 20) gives (10.5, 20.5) and
    // (11.5, 20.5).
    for (double y = inHost.minY() + 0.5; y < inHost.maxY(); y += 1) {
        for (double x = inHost.minX() + 0.5; x < inHost.maxX(); x += 1) {
            ui::Point point{x, y};
            // A point outside the grid's frame is cut off there, so it is not checked.
            if (host.bounds().contains(point) && grid.frame().contains(point)) {
                points.push_back(point);
            }
        }
    }
    return points;
}

// Walks up the superviews from the hit view; a null hit, or a view outside the button, gives
// false.
bool isWithin(const std::shared_ptr<ui::View>& hit, const ui::View& button) {
    for (auto view = hit; view; view = view->superview()) {
        if (view.get() == &button) {
            return true;
        }
    }
    return false;
}

// The service grid on a phone-sized home: each service button takes a tap anywhere on its picture
// and its caption, on the first showing, expanded and collapsed again, while the arrow, in the
// place it has, still takes a tap on its middle, where its chevron is drawn.
TEST(HomeServiceGridTest, PicturesAndCaptionsTakeTheirTapsBesideTheArrow) {
    struct Case {
        const char* name;
        std::vector<OrderStatesModel> types;
    };
    const Case cases[] = {{"five types", personalTypes()},
                          {"six types", enterpriseTypes()},
                          {"seven types", sevenTypes()}};
    const char* states[] = {"first showing", "expanded", "collapsed"};
    for (const auto& c : cases) {
        auto host = ui::View::create({0, 0, 320, 568});
        auto delegate = std::make_shared<NoTaps>();
        HomeServiceGrid services;
        services.show(c.types, *host, delegate);
        const auto& grid = *services.buttonView();
        const auto& arrow = services.arrow();
        // The arrow shows for all three lists, so the arrow check in each state tests something.
        ASSERT_FALSE(arrow->isHidden()) << c.name;

        for (int state = 0; state < 3; ++state) {
            SCOPED_TRACE(std::string(c.name) + ", " + states[state]);
            // States 1 and 2 toggle once each: first expanded, then collapsed again.
            if (state > 0) {
                services.filterBtnClick();
            }
            int checkedButtons = 0;
            for (const auto& child : grid.subviews()) {
                auto button = std::dynamic_pointer_cast<ui::Button>(child);
                // Skips views that are not buttons, and the arrow, which also sits in the grid.
                if (!button || button == arrow) {
                    continue;
                }
                // Each service button holds exactly two subviews, its picture and its caption.
                ASSERT_EQ(button->subviews().size(), 2U);
                for (const auto& part : button->subviews()) {
                    auto points = visiblePointsOf(*button, part->frame(), *host, grid);
                    if (!points.empty()) {
                        // Counts each part that has a visible point, so a picture and its caption
                        // count separately.
                        ++checkedButtons;
                    }
                    for (const auto& point : points) {
                        auto hit = host->hitTest(point);
                        ASSERT_TRUE(isWithin(hit, *button))
                            << "button " << button->tag() << " at " << point.x << ", " << point.y
                            << " reaches "
                            << (hit ? hit->accessibilityIdentifier() : std::string("nothing"));
                    }
                }
            }
            EXPECT_GE(checkedButtons, 6) << "at least a row of pictures and captions shows";
            ui::Point arrowMiddle = arrow->convertToWindow(arrow->bounds().center());
            // The arrow's centre, in window points, must hit the arrow itself and not a button
            // that overlaps it.
            EXPECT_EQ(host->hitTest(arrowMiddle), arrow);
        }
    }
}

}  // namespace
