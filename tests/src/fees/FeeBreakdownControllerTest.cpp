#include "fees/FeeBreakdownController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fees/CostDetailViewController.h"
#include "fees/FeeDetailViewController.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"

namespace {

using fees::FeeBreakdownController;

class FeeBreakdownControllerTest
    : public ::testing::TestWithParam<std::function<std::shared_ptr<FeeBreakdownController>()>> {
  protected:
    void SetUp() override {
        harness.launch();
        opener = ui::ViewController::create();
        stack = ui::NavigationController::create(opener);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
        sentAtStart = harness.transport().requests().size();
    }

    std::shared_ptr<FeeBreakdownController> open(models::Text serviceType, models::Text amount) {
        auto screen = GetParam()();
        screen->detailModel.O_SERVICETYPE = std::move(serviceType);
        screen->detailModel.O_AMOUNT = std::move(amount);
        stack->push(screen, true);
        harness.driver().settle();
        return screen;
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> opener;
    std::shared_ptr<ui::NavigationController> stack;
    std::size_t sentAtStart = 0;
};

TEST_P(FeeBreakdownControllerTest, ShowsTheTotalOfAnOrderOfAKnownTypeWithoutARequest) {
    struct Case {
        models::Text serviceType;
        models::Text amount;
        std::optional<std::string> total;
    };
    const Case cases[] = {
        {"预约用车", "128.50", "总费用¥128.50"}, {"接站订单", "0", "总费用¥0"},
        {"一口价", "99", "总费用¥99"},           {"随叫随到", std::nullopt, "总费用¥"},
        {"自有车辆", "60.00", std::nullopt},     {"1口价订单", "60.00", std::nullopt},
        {"预约用车 ", "60.00", std::nullopt},    {std::nullopt, "60.00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serviceType.value_or("(none)"));
        auto screen = open(c.serviceType, c.amount);
        EXPECT_EQ(screen->navigationItem()->title(), "费用明细");
        ASSERT_EQ(screen->totalLabel() != nullptr, c.total.has_value());
        if (c.total) {
            EXPECT_EQ(screen->totalLabel()->text(), *c.total);
            EXPECT_TRUE(harness.driver().isVisible(uitest::Selector::byText(*c.total)));
        }
        ASSERT_TRUE(harness.driver().back());
        harness.driver().settle();
        EXPECT_EQ(harness.driver().topScreen(), opener);
    }
    EXPECT_EQ(harness.transport().requests().size(), sentAtStart);
}

TEST_P(FeeBreakdownControllerTest, EachAppearanceShowsTheOrderAsItIsThen) {
    auto screen = open("预约用车", "128.50");
    screen->detailModel.O_AMOUNT = "98.00";
    stack->push(ui::ViewController::create(), false);
    stack->pop(false);
    harness.driver().settle();

    EXPECT_TRUE(harness.driver().isTextVisible("总费用¥98\\.00"));
    EXPECT_FALSE(harness.driver().isTextVisible("总费用¥128\\.50"));
}

INSTANTIATE_TEST_SUITE_P(Editions, FeeBreakdownControllerTest,
                         ::testing::Values(
                             [] {
                                 return std::static_pointer_cast<FeeBreakdownController>(
                                     fees::CostDetailViewController::create());
                             },
                             [] {
                                 return std::static_pointer_cast<FeeBreakdownController>(
                                     fees::FeeDetailViewController::create());
                             }));

}  // namespace
