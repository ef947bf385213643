/*
 * Checks the fee screens built on FeeBreakdownController, in an enterprise edition and a personal
 * edition. The service type picks the column of cards, and the total is shown as the service wrote
 * it. The texts must read in order, and the column is rebuilt from the order on each appearance.
 * Cards and the total area are laid out on four phone sizes, and a column taller than the screen
 * scrolls. FeeScreen launches the app with a navigation stack over a plain screen and remembers
 * how many requests launching sent. Each open then sets the order model, pushes the screen and
 * settles, and tests pop it again with back.
 */
#include "fees/FeeBreakdownController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "FeeTestSupport.h"
#include "fees/CostDetailViewController.h"
#include "fees/FeeDetailViewController.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"

namespace {

using fees::FeeBreakdownController;
using feestest::expectFrame;
using feestest::order;
using Names = std::vector<std::string>;

// Selects which of the two screens makeScreen builds; the personal one adds a coupon card.
enum class Edition { Enterprise, Personal };

// Personal gives FeeDetailViewController and anything else gives CostDetailViewController, both
// returned as the shared base.
std::shared_ptr<FeeBreakdownController> makeScreen(Edition edition) {
    if (edition == Edition::Personal) {
        return fees::FeeDetailViewController::create();
    }
    return fees::CostDetailViewController::create();
}

// The fee screen pushed over a plain screen, on a phone of the given size, with the service
// answering nothing: the fee screens ask it for nothing.
class FeeScreen {
  public:
    explicit FeeScreen(ui::Size size = {320, 568}) : harness(size) {
        harness.launch();
        opener = ui::ViewController::create();
        stack = ui::NavigationController::create(opener);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
        // Requests sent while launching are counted here, so requestsSent reads zero when the fee
        // screens ask for nothing.
        sentAtStart = harness.transport().requests().size();
    }

    std::shared_ptr<FeeBreakdownController> open(Edition edition, const nlohmann::json& order) {
        auto screen = makeScreen(edition);
        // The model is set before the push, so the first appearance already builds from this
        // order.
        screen->detailModel = feestest::order(order);
        stack->push(screen, true);
        harness.driver().settle();
        return screen;
    }

    std::size_t requestsSent() { return harness.transport().requests().size() - sentAtStart; }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> opener;
    std::shared_ptr<ui::NavigationController> stack;
    std::size_t sentAtStart = 0;
};

// Names the cards by class in the screen's order, so a column can be compared with an expected
// list.
Names cardNames(const FeeBreakdownController& screen) {
    Names names;
    for (const auto& card : screen.cards()) {
        names.push_back(card->className());
    }
    return names;
}

TEST(FeeBreakdownControllerTest, ChoosesTheCardsByTheServiceType) {
    struct Case {
        const char* serviceType;
        Names enterprise;
    };
    const Names metered = {"BaseFeeView", "OtherFeeView"};
    const Names roadOnly = {"BaseFeeView", "RoadFeeVeiw"};
    // Only exact service types select cards. A different string, one with a trailing blank, an
    // empty one and a missing field all give no cards at all.
    const Case cases[] = {
        {"随叫随到", metered},
        {"预约用车", metered},
        {"托管订单", metered},
        {"1小时30公里", roadOnly},
        {"接机订单", roadOnly},
        {"送机订单", roadOnly},
        {"接站订单", roadOnly},
        {"送站订单", roadOnly},
        {"一口价", {"PriceView"}},
        {"自有车辆", {}},
        {"1口价订单", {}},
        {"预约用车 ", {}},
        {"", {}},
        {nullptr, {}},
    };
    // One screen stack serves all 28 opens. Each case is popped with back, and finding the opener
    // on top again proves the pop.
    FeeScreen fees;
    for (Edition edition : {Edition::Enterprise, Edition::Personal}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.serviceType ? c.serviceType : "(none)");
            nlohmann::json order = {{"O_AMOUNT", "60.00"}};
            if (c.serviceType) {
                order["O_SERVICETYPE"] = c.serviceType;
            }
            auto screen = fees.open(edition, order);
            Names expected = c.enterprise;
            // The personal column closes with the coupon under whatever the type shows.
            if (edition == Edition::Personal && !expected.empty()) {
                expected.push_back("DiscountView");
            }
            EXPECT_EQ(cardNames(*screen), expected);
            // The total label, and its visible text, exist exactly when there is at least one
            // card.
            EXPECT_EQ(screen->totalLabel() != nullptr, !expected.empty());
            EXPECT_EQ(fees.harness.driver().isTextVisible("总费用¥60\\.00"), !expected.empty());
            for (const auto& card : screen->cards()) {
                // Every card is white and sits directly in the screen's scrolling page.
                EXPECT_EQ(card->backgroundColor(), ui::Color::white());
                EXPECT_EQ(card->superview(), screen->page());
            }
            ASSERT_TRUE(fees.harness.driver().back());
            fees.harness.driver().settle();
            EXPECT_EQ(fees.harness.driver().topScreen(), fees.opener);
        }
    }
    // Across all opens and backs, neither edition sends a single request.
    EXPECT_EQ(fees.requestsSent(), 0U);
}

TEST(FeeBreakdownControllerTest, ShowsTheTotalAsTheServiceWroteIt) {
    // The amount is shown unrounded and unpadded: "128.5" stays as is, the number 99 reads "99",
    // and a missing amount leaves the bare prefix.
    const std::pair<nlohmann::json, std::string> cases[] = {
        {"128.50", "总费用¥128.50"}, {"128.5", "总费用¥128.5"}, {"0", "总费用¥0"},
        {99, "总费用¥99"},           {nullptr, "总费用¥"},
    };
    FeeScreen fees;
    for (const auto& [amount, total] : cases) {
        SCOPED_TRACE(total);
        nlohmann::json order = {{"O_SERVICETYPE", "接站订单"}};
        if (!amount.is_null()) {
            order["O_AMOUNT"] = amount;
        }
        auto screen = fees.open(Edition::Personal, order);
        EXPECT_EQ(screen->navigationItem()->title(), "费用明细");
        ASSERT_TRUE(screen->totalLabel());
        EXPECT_EQ(screen->totalLabel()->text(), total);
        // The total is drawn in the green rgb(53, 176, 90).
        EXPECT_EQ(screen->totalLabel()->textColor(), ui::Color::rgb(53, 176, 90));
        EXPECT_TRUE(fees.harness.driver().isVisible(uitest::Selector::byText(total)));
        ASSERT_TRUE(fees.harness.driver().back());
        fees.harness.driver().settle();
    }
}

TEST(FeeBreakdownControllerTest, ShowsAFinishedTripsFeesAsAPersonReadsThem) {
    FeeScreen fees;
    fees.open(Edition::Personal, {{"O_SERVICETYPE", "随叫随到"},
                                  {"O_AMOUNT", "66.00"},
                                  {"O_BASEFEE", "18.00"},
                                  {"O_MILEAGEFEE", "24.00"},
                                  {"O_TIMEFEE", "6.00"},
                                  {"O_HIGHSPEEDFEE", "10.00"},
                                  {"O_PARKINGFEE", "5.00"},
                                  {"O_STAYFEE", "0.00"},
                                  {"O_LONGFEE", "23.00"},
                                  {"O_IDLERUNFEE", "0.00"},
                                  {"O_NIGHTSERVICEFEE", "0.00"},
                                  {"O_FACEVALUE", "20.00"}});
    // The visible texts run card by card, each caption before its amount, then the coupon, the
    // total and the navigation title last.
    auto texts = fees.harness.driver().visibleTexts();
    const Names expected = {"基础费", "¥18.00", "超里程费", "¥24.00",       "超时费",
                            "¥6.00",  "路桥费", "¥10.00",   "停车费",       "¥5.00",
                            "住宿费", "¥0.00",  "远途费",   "¥23.00",       "夜间费",
                            "¥0.00",  "优惠券", "¥20.00",   "总费用¥66.00", "费用明细"};
    EXPECT_EQ(Names(texts.begin(), texts.end()), expected);
}

TEST(FeeBreakdownControllerTest, EachAppearanceShowsTheOrderAsItIsThen) {
    FeeScreen fees;
    auto screen =
        fees.open(Edition::Personal,
                  {{"O_SERVICETYPE", "随叫随到"}, {"O_AMOUNT", "86.00"}, {"O_FACEVALUE", ""}});
    // An empty coupon value shows as ¥0.00.
    EXPECT_TRUE(fees.harness.driver().isTextVisible("¥0\\.00"));
    // The model is changed in place, then another screen is pushed and popped without animation.
    // The reappearance must show the new total and coupon, and the old total must be gone.
    screen->detailModel.O_AMOUNT = "66.00";
    screen->detailModel.O_FACEVALUE = "20.00";
    fees.stack->push(ui::ViewController::create(), false);
    fees.stack->pop(false);
    fees.harness.driver().settle();

    EXPECT_TRUE(fees.harness.driver().isTextVisible("总费用¥66\\.00"));
    EXPECT_TRUE(fees.harness.driver().isTextVisible("¥20\\.00"));
    EXPECT_FALSE(fees.harness.driver().isTextVisible("总费用¥86\\.00"));
    // The earlier build is gone, not hidden under the new one.
    EXPECT_EQ(screen->view()->subviews().size(), 1U);
    EXPECT_EQ(screen->cards().size(), 3U);
}

// Where each card and the total area go on each phone, for the tallest and the shortest column:
// the personal on-call trip (3 + 5 + 1 rows) and the enterprise fixed-price one (6 rows).
TEST(FeeBreakdownControllerTest, StacksTheColumnAboveTheTotalOnEveryScreen) {
    const ui::Size sizes[] = {{320, 480}, {320, 568}, {375, 667}, {414, 736}};
    for (ui::Size size : sizes) {
        SCOPED_TRACE(size.height);
        FeeScreen fees(size);
        // The row unit is 27264 over the screen height, for example 48 on a 568-pt phone and 56.8
        // on a 480-pt one. The view height is the screen height less 64.
        double unit = 27264 / size.height;
        double width = size.width;
        double viewHeight = size.height - 64;

        auto onCall = fees.open(Edition::Personal, {{"O_SERVICETYPE", "随叫随到"}});
        ASSERT_EQ(onCall->cards().size(), 3U);
        expectFrame(*onCall->page(), {0, 0, width, viewHeight});
        // Cards stack at full width. Base is 3 units high at 0, other is 5 units at 3 units plus
        // 8, and the coupon is 1 unit at 8 units plus 8, directly under the other card.
        expectFrame(*onCall->cards()[0], {0, 0, width, 3 * unit});
        expectFrame(*onCall->cards()[1], {0, 3 * unit + 8, width, 5 * unit});
        expectFrame(*onCall->cards()[2], {0, 8 * unit + 8, width, unit});
        // The total area starts 8 pt below the coupon. On 568 pt that is 9 × 48 + 16 = 448.
        double areaTop = 9 * unit + 16;
        // Content is at least the view's height and at least 46 pt past the area's top. On 568 pt
        // that is max(504, 494) = 504, and on 480 pt max(416, 573.2) = 573.2, so that column
        // scrolls.
        double contentHeight = std::max(viewHeight, areaTop + 46);
        expectFrame(*onCall->totalLabel()->superview(),
                    {0, areaTop, width, contentHeight - areaTop});
        // The total label sits 8 pt into its area, 30 pt high, 10 pt short of the right edge.
        expectFrame(*onCall->totalLabel(), {0, 8, width - 10, 30});
        EXPECT_NEAR(onCall->page()->contentSize().height, contentHeight, 1e-9);
        fees.harness.driver().back();
        fees.harness.driver().settle();

        auto fixedPrice = fees.open(Edition::Enterprise, {{"O_SERVICETYPE", "一口价"}});
        ASSERT_EQ(fixedPrice->cards().size(), 1U);
        // The fixed-price card alone is 6 units high. Its total area runs from 8 pt below it to
        // the view's bottom, which on 568 pt gives 296 to 504, 208 pt high, and the content does
        // not scroll.
        expectFrame(*fixedPrice->cards()[0], {0, 0, width, 6 * unit});
        // A short column leaves the white total area reaching down to the bottom of the screen.
        expectFrame(*fixedPrice->totalLabel()->superview(),
                    {0, 6 * unit + 8, width, viewHeight - 6 * unit - 8});
        EXPECT_NEAR(fixedPrice->page()->contentSize().height, viewHeight, 1e-9);
    }
}

TEST(FeeBreakdownControllerTest, AColumnTallerThanTheScreenScrollsToItsTotal) {
    // On a 480-pt phone the personal on-call column (519.2 pt) is taller than the screen's view
    // (416 pt): its total lies below the bottom until the page is scrolled.
    FeeScreen fees({320, 480});
    // On the 480-pt phone the base fees are visible on opening but the total is not until the page
    // is scrolled down. The coupon row is then visible too.
    fees.open(Edition::Personal, {{"O_SERVICETYPE", "预约用车"}, {"O_AMOUNT", "128.50"}});
    auto& driver = fees.harness.driver();
    EXPECT_TRUE(driver.isTextVisible("基础费"));
    EXPECT_FALSE(driver.isTextVisible("总费用¥128\\.50"));

    ASSERT_TRUE(driver.scrollUntilVisible(uitest::Selector::byText("总费用¥128\\.50"),
                                          uitest::Direction::Down));
    EXPECT_TRUE(driver.isTextVisible("优惠券"));
}

}  // namespace
