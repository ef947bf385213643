// The order tables that the order paths share: ids, owners, the waiting order, changes, and
// inserts from many threads at once.

#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "service/OrderTable.h"

namespace servicetest {
namespace {

using service::Edition;
using service::OrderTable;

// Builds a minimal row: the owner under ownerKey (C_ID for enterprise, PU_ID for personal), the
// state and a name.
nlohmann::json order(long long owner, const char* state, const char* ownerKey = "C_ID") {
    return {{ownerKey, owner}, {"O_ORDERSTATUS", state}, {"O_NAME", "刘洋"}};
}

TEST(OrderTableTest, NewIdsStartAtTheEditionsRangeAndFollowTheLargestLoadedId) {
    OrderTable enterprise(Edition::Enterprise);
    // Ids are handed out from 1001 onward in an enterprise table, and from 5001 onward in a
    // personal one.
    EXPECT_EQ(enterprise.insert(order(1, "未接订单"))["O_ID"], 1001);
    EXPECT_EQ(enterprise.insert(order(1, "未接订单"))["O_ID"], 1002);

    OrderTable personal(Edition::Personal);
    EXPECT_EQ(personal.insert(order(1, "新订单", "PU_ID"))["O_ID"], 5001);

    OrderTable loaded(Edition::Enterprise);
    // The loaded ids come out of order, 1017 then 1003; the next id is 1018, one past the largest
    // id rather than the last one.
    loaded.load(
        nlohmann::json::array({{{"O_ID", 1017}, {"C_ID", 1}}, {{"O_ID", 1003}, {"C_ID", 2}}}));
    EXPECT_EQ(loaded.insert(order(2, "未接订单"))["O_ID"], 1018);
}

TEST(OrderTableTest, AnOwnersOrdersComeNewestFirstAndNobodyElses) {
    OrderTable table(Edition::Enterprise);
    table.insert(order(1, "订单完成"));
    table.insert(order(2, "未接订单"));
    table.insert(order(1, "待出行"));

    nlohmann::json mine = table.ofOwner(1);
    ASSERT_EQ(mine.size(), 2U);
    // The inserts got 1001 for owner 1, 1002 for owner 2 and 1003 for owner 1, so owner 1's orders
    // come back as 1003 then 1001.
    EXPECT_EQ(mine[0]["O_ID"], 1003);
    EXPECT_EQ(mine[1]["O_ID"], 1001);
    // An owner with no orders gets an empty result, not a refusal.
    EXPECT_TRUE(table.ofOwner(3).empty());
    EXPECT_EQ(table.all().size(), 3U);
}

TEST(OrderTableTest, OnlyAnOrderInTheEditionsWaitingStateIsTheWaitingOrder) {
    OrderTable enterprise(Edition::Enterprise);
    enterprise.insert(order(1, "待出行"));
    // The personal waiting state means nothing to the enterprise table.
    enterprise.insert(order(1, "新订单"));
    // Neither 待出行 nor the personal waiting state 新订单 counts as waiting in the enterprise table.
    EXPECT_FALSE(enterprise.waitingOrderOf(1).has_value());
    long long waiting = enterprise.insert(order(1, "未接订单"))["O_ID"];
    ASSERT_TRUE(enterprise.waitingOrderOf(1).has_value());
    EXPECT_EQ((*enterprise.waitingOrderOf(1))["O_ID"], waiting);
    // Owner 2 has no orders, so there is no waiting order for that owner either.
    EXPECT_FALSE(enterprise.waitingOrderOf(2).has_value());

    OrderTable personal(Edition::Personal);
    personal.insert(order(7, "新订单", "PU_ID"));
    // 新订单 is the waiting state of the personal table.
    EXPECT_TRUE(personal.waitingOrderOf(7).has_value());
}

TEST(OrderTableTest, AnUpdateChangesTheOrderButNeverItsIdOrOwner) {
    OrderTable table(Edition::Enterprise);
    long long id = table.insert(order(1, "未接订单"))["O_ID"];

    // The mutator also tries to rewrite O_ID and C_ID; update answers the changed row with those
    // two keys kept as they were.
    auto changed = table.update(id, [](nlohmann::json& row) {
        row["O_ORDERSTATUS"] = "订单取消";
        row["O_ID"] = 1;
        row["C_ID"] = 2;
    });
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ((*changed)["O_ORDERSTATUS"], "订单取消");
    EXPECT_EQ((*table.find(id))["O_ORDERSTATUS"], "订单取消");
    EXPECT_EQ((*table.find(id))["C_ID"], 1);
    // No row has become reachable under the id 1 the mutator tried to set.
    EXPECT_FALSE(table.find(1).has_value());

    // An unknown id answers an empty result.
    EXPECT_FALSE(table.update(999, [](nlohmann::json&) {}).has_value());
}

TEST(OrderTableTest, AChangeThatFailsHalfwayLeavesTheOrderAsItWas) {
    OrderTable table(Edition::Enterprise);
    long long id = table.insert(order(1, "未接订单"))["O_ID"];
    // The mutator changes the state and then throws; the exception passes out of update to the
    // caller.
    EXPECT_THROW(table.update(id,
                              [](nlohmann::json& row) {
                                  row["O_ORDERSTATUS"] = "订单取消";
                                  throw std::runtime_error("refused");
                              }),
                 std::runtime_error);
    // The state written before the throw did not stick.
    EXPECT_EQ((*table.find(id))["O_ORDERSTATUS"], "未接订单");
}

TEST(OrderTableTest, RowsWithoutIdsOrWithARepeatedIdAreRefusedAndTheOldRowsStay) {
    OrderTable table(Edition::Personal);
    table.insert(order(1, "新订单", "PU_ID"));
    // Four rejected loads: not an array, an O_ID given as text, the enterprise owner key in a
    // personal table, and the id 5001 given twice.
    const nlohmann::json broken[] = {
        nlohmann::json::object(),
        nlohmann::json::array({{{"O_ID", "5001"}, {"PU_ID", 1}}}),
        nlohmann::json::array({{{"O_ID", 5001}, {"C_ID", 1}}}),
        nlohmann::json::array({{{"O_ID", 5001}, {"PU_ID", 1}}, {{"O_ID", 5001}, {"PU_ID", 2}}}),
    };
    for (const auto& rows : broken) {
        SCOPED_TRACE(rows.dump());
        EXPECT_THROW(table.load(rows), std::runtime_error);
    }
    // After every failed load the table still holds only its one earlier row.
    EXPECT_EQ(table.all().size(), 1U);
    // A row with the other edition's owner key is refused by insert with invalid_argument, not
    // runtime_error.
    EXPECT_THROW(table.insert(order(1, "新订单", "C_ID")), std::invalid_argument);
}

TEST(OrderTableTest, InsertsFromManyThreadsGetDistinctIds) {
    OrderTable table(Edition::Enterprise);
    constexpr int kThreads = 8;
    constexpr int kEach = 50;
    std::vector<std::thread> threads;
    std::vector<std::vector<long long>> ids(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        // Each thread writes only its own ids[t], so the vectors need no lock; the table is the
        // only thing shared between threads.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                ids[t].push_back(table.insert(order(t, "未接订单"))["O_ID"].get<long long>());
                // Updates run interleaved with other threads' inserts.
                table.update(ids[t].back(), [](nlohmann::json& row) { row["O_AMOUNT"] = "1.00"; });
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::set<long long> distinct;
    for (const auto& some : ids) {
        distinct.insert(some.begin(), some.end());
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(table.all().size(), distinct.size());
    // 400 distinct ids starting at 1001 with a largest id of 1000 + 400 = 1400 means the ids run
    // 1001 to 1400 with no gaps.
    EXPECT_EQ(*distinct.rbegin(), 1000 + kThreads * kEach);
}

}  // namespace
}  // namespace servicetest
