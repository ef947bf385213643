// Idle connections must not hold up other clients: each open connection occupies a worker of the
// server while it waits for its next request. A client slow to send its first request is not idle.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "RawConnection.h"
#include "ServiceFixture.h"
#include "service/LoopbackListener.h"

namespace servicetest {
namespace {

TEST_F(ServiceFixture, ManyIdleConnectionsDoNotHoldUpAnotherClient) {
    // Twice as many idle clients as the server once had workers in all.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 16; ++i) {
        idle.push_back(std::make_unique<RawConnection>(service_->apiPort()));
        ASSERT_TRUE(idle.back()->connected());
    }
    // A stalled request would wait for an idle connection to time out on the server (seconds);
    // this client gives up well before that, so a stall fails the test instead of slowing it.
    httplib::Client client(service::LoopbackListener::kHost, service_->apiPort());
    client.set_read_timeout(1, 500000);
    auto answer = client.Get("/Order/GetIdByCityName?name=%E4%B8%8A%E6%B5%B7%E5%B8%82");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(nlohmann::json::parse(answer->body)["CityId"], 1);
}

TEST_F(ServiceFixture, ANewConnectionWhoseFirstRequestComesLaterThanTheIdleTimeIsAnswered) {
    // A client busy between its connect and its request (an application whose main thread is held
    // up, a loaded machine) is not an idle client: the idle time counts between requests only.
    RawConnection connection(service_->apiPort());
    ASSERT_TRUE(connection.connected());
    std::this_thread::sleep_for(
        std::chrono::seconds(service::LoopbackListener::kKeepAliveSeconds + 1));
    std::string answer = connection.exchange(
        "GET /Order/GetIdByCityName?name=%E4%B8%8A%E6%B5%B7%E5%B8%82 HTTP/1.1\r\n"
        "Host: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
    EXPECT_NE(answer.find("\"CityId\":1"), std::string::npos) << answer;
}

}  // namespace
}  // namespace servicetest
