// The fee figures of finished orders as the order detail answers them: every fee a text with two
// decimals, each charged fee shown by a card of the order's type, and the breakdown identity in
// whole cents, for the demo orders, the two fixed-price orders, a coupon and a posted order.

#include <string>

#include <gtest/gtest.h>

#include "FeeBreakdown.h"
#include "OrderFixture.h"
#include "service/Money.h"

namespace servicetest {
namespace {

using service::Money;

// The personal owners are 1 and 2 and the enterprise owners are 1, 2 and 3. Each owner's history
// is read as one page of up to 100 rows.
class FeeFiguresTest : public OrderFixture {
  protected:
    // The details of every finished order in the histories of the edition's demo accounts.
    std::vector<nlohmann::json> finishedOrders(const std::string& edition) {
        bool enterprise = edition == "enterprise";
        std::vector<nlohmann::json> orders;
        for (long long owner :
             enterprise ? std::vector<long long>{1, 2, 3} : std::vector<long long>{1, 2}) {
            // Enterprise histories are keyed by cId, and personal ones by puid on a different
            // path.
            nlohmann::json history =
                listPage(enterprise ? "Order/GetHistoryTravel" : "PersonalOrder/GetHistory",
                         enterprise ? "cId" : "puid", owner, 0, 100);
            for (const auto& row : history["aaData"]) {
                // Only finished rows are kept. Each one is fetched again through detail, because
                // the fee keys are checked on the detail answer and not on the list row.
                if (row["O_ORDERSTATUS"] == "订单完成") {
                    orders.push_back(detail(edition, row["O_ID"].get<long long>()));
                }
            }
        }
        return orders;
    }

    // A problem in the breakdown fails the test, but the check still goes on to compare the total,
    // so one run reports both.
    static void expectIdentity(const nlohmann::json& order) {
        SCOPED_TRACE(order["O_ID"].dump());
        FeeBreakdown fees(order);
        for (const auto& problem : fees.problems()) {
            ADD_FAILURE() << problem;
        }
        // The computed total, written with two decimals, must equal O_AMOUNT to the cent. The fee
        // rule and the coupon subtraction both have to agree.
        EXPECT_EQ(Money::text(fees.totalCents()), order["O_AMOUNT"]);
    }
};

TEST_F(FeeFiguresTest, EveryFinishedOrderAddsUpInWholeCents) {
    for (const char* edition : {"enterprise", "personal"}) {
        std::vector<nlohmann::json> orders = finishedOrders(edition);
        // Ten is the count over all owners of the edition together.
        EXPECT_EQ(orders.size(), 10U) << edition;
        for (const auto& order : orders) {
            expectIdentity(order);
        }
    }
}

TEST_F(FeeFiguresTest, EveryFeeRowIsChargedSomewhereInTheDemo) {
    std::map<std::string, int> charged;
    for (const char* edition : {"enterprise", "personal"}) {
        for (const auto& order : finishedOrders(edition)) {
            for (const auto& [key, value] : order.items()) {
                // Any string field that reads as positive money is counted, not only fee keys.
                // Text that does not parse counts as 0.
                if (value.is_string() && Money::parse(value.get<std::string>()).value_or(0) > 0) {
                    ++charged[key];
                }
            }
        }
    }
    for (const char* key :
         {"O_BASEFEE", "O_MILEAGEFEE", "O_TIMEFEE", "O_HIGHSPEEDFEE", "O_PARKINGFEE", "O_STAYFEE",
          "O_IDLERUNFEE", "O_LONGFEE", "O_NIGHTSERVICEFEE", "O_AGREEMENTPRICE", "O_MEALSFEE",
          "O_OTHERCOSTS", "O_FACEVALUE"}) {
        // Every fee key and the coupon key is charged in at least one demo order, so the demo data
        // exercises each branch of FeeBreakdown.
        EXPECT_GT(charged[key], 0) << key;
    }
}

TEST_F(FeeFiguresTest, TwoFixedPriceOrdersCoverBothValuesOfEveryFlag) {
    struct Case {
        const char* edition;
        long long id;
        const char* agreement;
        const char* mileage;
        const char* length;
        const char* flags[3];
        const char* fees[3];
        const char* amount;
    };
    // Between the two cases each included flag takes both 0 and 1. Flags and fees are listed in
    // the order lodging, meals, other costs.
    const Case cases[] = {
        {"enterprise",
         1010,
         "150.00",
         "60",
         "2.5",
         {"0", "1", "0"},
         {"13.50", "30.00", "22.50"},
         "186.00"},
        {"personal",
         5010,
         "118.00",
         "45",
         "1.5",
         {"1", "0", "1"},
         {"0.00", "20.00", "5.00"},
         "138.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        nlohmann::json order = detail(c.edition, c.id);
        EXPECT_EQ(order["O_SERVICETYPE"], "一口价");
        EXPECT_EQ(order["O_AGREEMENTPRICE"], c.agreement);
        EXPECT_EQ(order["O_ORDERMILEAGE"], c.mileage);
        EXPECT_EQ(order["O_ORDERLENGTH"], c.length);
        const char* flagKeys[] = {"O_ISINCSTAYFEE", "O_ISINCMEALSFEE", "O_ISINCOTHERCOSTS"};
        const char* feeKeys[] = {"O_STAYFEE", "O_MEALSFEE", "O_OTHERCOSTS"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(order[flagKeys[i]], c.flags[i]);
            EXPECT_EQ(order[feeKeys[i]], c.fees[i]);
        }
        EXPECT_EQ(order["O_BASEFEE"], "0.00");
        EXPECT_EQ(order["O_AMOUNT"], c.amount);
    }
}

TEST_F(FeeFiguresTest, TheIdentityHoldsWithACouponAndForAPostedOrderOnceFinished) {
    // Applies coupon 1 to the unsettled personal order. Its amount drops from the 86.00 noted in
    // OrderFixture.h to 66.00, and the breakdown must then subtract the face value.
    nlohmann::json deducted = get("PersonalOrder/CouponDeDuction",
                                  {{"oId", std::to_string(kPersonalUnsettled)}, {"pvdId", "1"}})
                                  .json;
    ASSERT_EQ(deducted["Code"], 1) << deducted.dump();
    nlohmann::json withCoupon = detail("personal", kPersonalUnsettled);
    EXPECT_EQ(withCoupon["O_AMOUNT"], "66.00");
    expectIdentity(withCoupon);

    // The hook's answer carries the finished order under "order", and the identity is checked on
    // that.
    nlohmann::json finished = moveOrder("enterprise", kEnterpriseNewOrder, "订单完成");
    ASSERT_EQ(finished["Code"], 1) << finished.dump();
    expectIdentity(finished["order"]);
}

}  // namespace
}  // namespace servicetest
