// Idle connections must not hold up other clients: each open connection occupies a worker of the
// server while it waits for its next request.

#include <vector>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ServiceFixture.h"
#include "service/LoopbackListener.h"

namespace servicetest {
namespace {

class IdleConnection {
  public:
    explicit IdleConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~IdleConnection() { ::close(socket_); }
    IdleConnection(const IdleConnection&) = delete;
    IdleConnection& operator=(const IdleConnection&) = delete;

    bool connected() const { return connected_; }

  private:
    int socket_;
    bool connected_ = false;
};

TEST_F(ServiceFixture, ManyIdleConnectionsDoNotHoldUpAnotherClient) {
    // Twice as many idle clients as the server once had workers in all.
    std::vector<std::unique_ptr<IdleConnection>> idle;
    for (int i = 0; i < 16; ++i) {
        idle.push_back(std::make_unique<IdleConnection>(service_->apiPort()));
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

}  // namespace
}  // namespace servicetest
