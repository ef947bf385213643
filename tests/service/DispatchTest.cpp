// The wait for a driver: who takes a new order, the manual dispatch, refusals, and a delay that
// holds up nothing else, so that a cancellation sent during the wait is answered at once.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "OrderFixture.h"
#include "service/LoopbackListener.h"

namespace servicetest {
namespace {

using DispatchTest = OrderFixture;

TEST_F(DispatchTest, TheNearestFreeDriverTakesANewOrder) {
    nlohmann::json answer = wait("enterprise", kEnterpriseNewOrder);
    EXPECT_EQ(answer["operateResult"]["Code"], 1);
    EXPECT_EQ(answer["Br_Driver"], (nlohmann::json{{"D_NAME", "王师傅"},
                                                   {"V_PLATES", "沪A·D1234"},
                                                   {"VB_NAME", "别克GL8"},
                                                   {"D_MOBILE", "13700000001"}}));

    nlohmann::json order = detail("enterprise", kEnterpriseNewOrder);
    EXPECT_EQ(order["O_ORDERSTATUS"], "待出行");
    EXPECT_EQ(order["D_NAME"], "王师傅");
    EXPECT_EQ(order["VB_NAME"], "别克GL8");
    // Asking again answers the same driver; the order is not dispatched twice.
    EXPECT_EQ(wait("enterprise", kEnterpriseNewOrder)["Br_Driver"], answer["Br_Driver"]);
}

TEST_F(DispatchTest, AnOrderThatHasItsDriverAnswersThatDriver) {
    nlohmann::json answer = wait("personal", kPersonalAccepted);
    EXPECT_EQ(answer["operateResult"]["Code"], 1);
    EXPECT_EQ(answer["Br_Driver"]["D_NAME"], "李志强");
    EXPECT_EQ(answer["Br_Driver"]["V_PLATES"], "沪A·E5678");
    EXPECT_EQ(detail("personal", kPersonalAccepted)["O_ORDERSTATUS"], "已接订单");
}

TEST_F(DispatchTest, WithoutAFreeDriverNearbyTheOrderWaitsForManualDispatch) {
    // 周杰's order starts in Beijing, far from every demo vehicle.
    nlohmann::json answer = wait("personal", kPersonalNewOrder);
    EXPECT_EQ(answer["operateResult"]["Code"], 2);
    EXPECT_FALSE(answer["operateResult"]["Message"].get<std::string>().empty());
    EXPECT_FALSE(answer.contains("Br_Driver"));
    EXPECT_EQ(detail("personal", kPersonalNewOrder)["O_ORDERSTATUS"], "新订单");
}

TEST_F(DispatchTest, UnknownCancelledAndMalformedOrdersAnswerCodeZero) {
    struct Case {
        const char* path;
        httplib::Params params;
    };
    const Case cases[] = {
        {"Order/GetOrderWaiting", {{"oId", "999"}}},
        {"Order/GetOrderWaiting", {{"oId", std::to_string(kEnterpriseCancelled)}}},
        {"PersonalOrder/GetOrderWaiting", {{"oId", "1018"}}},
        // The personal wait reads "oId", not "poid".
        {"PersonalOrder/GetOrderWaiting", {{"poid", "5017"}}},
        {"Order/GetOrderWaiting", {{"oId", "abc"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (" " + c.params.begin()->second));
        Answer answer = get(c.path, c.params);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json["operateResult"]["Code"], 0);
        EXPECT_FALSE(answer.json["operateResult"]["Message"].get<std::string>().empty());
        EXPECT_FALSE(answer.json.contains("Br_Driver"));
    }
}

TEST_F(DispatchTest, ACancellationDuringTheWaitIsAnsweredAtOnce) {
    service::CarService::Config config;
    // Far longer than the test: the wait ends only when the service stops.
    config.dispatchDelay = std::chrono::minutes(10);
    startService(config);
    int port = service_->apiPort();
    std::future<nlohmann::json> waiting = std::async(std::launch::async, [port] {
        httplib::Client client(service::LoopbackListener::kHost, port);
        client.set_read_timeout(std::chrono::minutes(1));
        auto result = client.Get("/Order/GetOrderWaiting?oId=1018");
        return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
    });
    // The request log shows the wait once the service has it.
    bool arrived = false;
    for (int attempt = 0; attempt < 2000 && !arrived; ++attempt) {
        arrived = get("_log").json.dump().find("GetOrderWaiting") != std::string::npos;
        std::this_thread::yield();
    }
    ASSERT_TRUE(arrived);
    // Were the wait to hold the service, the cancellation would time out instead.
    api_->set_read_timeout(std::chrono::seconds(5));

    EXPECT_EQ(cancel("enterprise", kEnterpriseNewOrder)["Code"], 1);
    EXPECT_EQ(waiting.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    // Stopping ends the wait, which then finds the order cancelled.
    service_->stop();
    nlohmann::json answer = waiting.get();
    EXPECT_EQ(answer["operateResult"]["Code"], 0);
    EXPECT_EQ(answer["operateResult"]["Message"], "订单已取消");
}

}  // namespace
}  // namespace servicetest
