// The shipped demo orders: what the screens and the other service tests rely on holds for every
// row, so that a row added by hand cannot show a number where the app expects text or a total
// that its fee items do not make.

#include <gtest/gtest.h>

#include "FeeBreakdown.h"
#include "service/DemoData.h"
#include "service/Money.h"
#include "service/OrderFields.h"
#include "service/OrderKeys.h"
#include "service/OrderStates.h"

namespace {

using service::Money;
using service::OrderKeys;

class DemoOrdersTest : public ::testing::Test {
  protected:
    nlohmann::json data_ = service::DemoData::load(ONDREL_SERVICE_DEMO_DATA);
};

TEST_F(DemoOrdersTest, EveryOrderHasEveryDetailKeyAsTextAndAnIdOfItsEdition) {
    for (const OrderKeys* keys : {&OrderKeys::enterprise(), &OrderKeys::personal()}) {
        ASSERT_FALSE(data_[keys->table].empty()) << keys->table;
        long long firstId = keys->edition == service::Edition::Enterprise ? 1001 : 5001;
        for (const auto& order : data_[keys->table]) {
            SCOPED_TRACE(order.value("O_ID", 0));
            EXPECT_GE(order["O_ID"].get<long long>(), firstId);
            EXPECT_LT(order["O_ID"].get<long long>(), firstId + 1000);
            EXPECT_TRUE(order[keys->owner].is_number_integer());
            nlohmann::json shown = service::OrderFields::detail(order);
            for (const auto& [key, value] : shown.items()) {
                if (key != "O_ID") {
                    EXPECT_TRUE(order.contains(key) && order[key].is_string()) << key;
                }
            }
        }
    }
}

TEST_F(DemoOrdersTest, FinishedOrdersFeesAddUpToTheirAmountLessTheCoupon) {
    for (const OrderKeys* keys : {&OrderKeys::enterprise(), &OrderKeys::personal()}) {
        for (const auto& order : data_[keys->table]) {
            if (order["O_ORDERSTATUS"] != service::OrderStates::kFinished) {
                continue;
            }
            SCOPED_TRACE(order["O_ID"].get<long long>());
            servicetest::FeeBreakdown fees(order);
            EXPECT_TRUE(fees.problems().empty()) << fees.problems().front();
            EXPECT_EQ(Money::text(fees.totalCents()), order["O_AMOUNT"]);
            if (keys->edition == service::Edition::Personal) {
                EXPECT_EQ(order["fareBeforeCoupon"], Money::text(fees.fareCents()));
            }
        }
    }
}

}  // namespace
