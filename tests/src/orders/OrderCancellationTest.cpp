#include <gtest/gtest.h>

#include <optional>

#include "orders/OrderCancellation.h"

namespace {

using orders::OrderCancellation;

// The cancellation of a new personal order goes without a reason, and must not gain the reason
// screen's empty keys; each edition names the order by its own key.
TEST(OrderCancellationTest, EachEditionSendsItsKeyAndTheReasonOnlyWhenThereIsOne) {
    struct Case {
        app::Edition edition;
        std::optional<double> id;
        std::optional<OrderCancellation::Reason> reason;
        const char* expected;
    };
    const Case cases[] = {
        {app::Edition::Personal, 5017, std::nullopt, R"({"poid":5017.0})"},
        {app::Edition::Enterprise, 1018, std::nullopt, R"({"oId":1018.0})"},
        {app::Edition::Personal, 5016, OrderCancellation::Reason{"4", ""},
         R"({"poid":5016.0,"cancelItem":"4","cancelRemark":""})"},
        {app::Edition::Enterprise, std::nullopt, OrderCancellation::Reason{"", "abc"},
         R"({"cancelItem":"","cancelRemark":"abc"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(OrderCancellation::parameters(c.edition, c.id, c.reason).dump(), c.expected);
    }
    EXPECT_STREQ(OrderCancellation::path(app::Edition::Personal), "PersonalOrder/OrderCancel");
    EXPECT_STREQ(OrderCancellation::path(app::Edition::Enterprise), "Order/OrderCancel");
}

}  // namespace
