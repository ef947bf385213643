#include "http/CurlTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "MisbehavingServer.h"
#include "TestSocket.h"
#include "foundation/RunLoop.h"

namespace {

using http::CurlTransport;
using http::ErrorCode;
using http::Request;
using http::Result;
using httptest::LoopbackServer;
using httptest::MisbehavingServer;
using httptest::Reply;
using httptest::TestSocket;

// Catches the one result of a request, which arrives on the main thread as the run loop turns.
class ResultProbe {
  public:
    http::Transport::Completion completion() {
        return [this](Result result) {
            EXPECT_FALSE(result_) << "a second completion";
            EXPECT_TRUE(foundation::RunLoop::main().isMainThread());
            result_ = std::move(result);
        };
    }
    // Turns the run loop until the result is in, for 20 seconds at most, so a transport that
    // never answers fails the test instead of hanging it.
    std::optional<Result> wait() {
        for (int turn = 0; turn < 400 && !result_; ++turn) {
            foundation::RunLoop::main().runOnce(0.05);
        }
        return std::move(result_);
    }

  private:
    std::optional<Result> result_;
};

std::optional<ErrorCode> errorCodeOf(const std::optional<Result>& result) {
    if (!result || !result->error()) {
        return std::nullopt;
    }
    return result->error()->code();
}

Request getWithTimeout(std::string url, double seconds) {
    Request request = Request::get(std::move(url), {});
    request.timeoutSeconds = seconds;
    return request;
}

class CurlTransportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loop.reset();
        loop.useRealClock();
    }
    void TearDown() override {
        transport.reset();
        loop.reset();
        loop.useVirtualClock();
    }

    std::optional<Result> sendAndWait(Request request) {
        ResultProbe probe;
        transport->send(std::move(request), probe.completion());
        return probe.wait();
    }

    foundation::RunLoop& loop = foundation::RunLoop::main();
    LoopbackServer server{{{"/ok", Reply{200, "application/json", "{\"Code\":1}", {}}}}};
    std::shared_ptr<CurlTransport> transport = std::make_shared<CurlTransport>();
};

TEST_F(CurlTransportTest, ARefusedConnectionCannotConnect) {
    TestSocket closedPort;
    EXPECT_EQ(errorCodeOf(sendAndWait(getWithTimeout(closedPort.url("x"), 10))),
              ErrorCode::CannotConnect);
}

TEST_F(CurlTransportTest, ASilentServerTimesOutOnCurlsOwnClockToo) {
    TestSocket silent;
    silent.listen();
    EXPECT_EQ(errorCodeOf(sendAndWait(getWithTimeout(silent.url("x"), 0.2))), ErrorCode::TimedOut);
}

struct BrokenReplyCase {
    std::string name;
    std::string bytes;
    ErrorCode code;

    friend void PrintTo(const BrokenReplyCase& c, std::ostream* out) { *out << c.name; }
};

class CurlTransportBrokenReplyTest : public CurlTransportTest,
                                     public ::testing::WithParamInterface<BrokenReplyCase> {};

TEST_P(CurlTransportBrokenReplyTest, GarbageFromTheServerIsAnError) {
    TestSocket socket;
    socket.replyOnceWith(GetParam().bytes);
    EXPECT_EQ(errorCodeOf(sendAndWait(getWithTimeout(socket.url("x"), 10))), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, CurlTransportBrokenReplyTest,
    ::testing::Values(BrokenReplyCase{"NotHttp", "garbage\r\n\r\n", ErrorCode::BadServerResponse},
                      BrokenReplyCase{"Nothing", "", ErrorCode::ConnectionLost},
                      BrokenReplyCase{"CutShort",
                                      "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc",
                                      ErrorCode::ConnectionLost}),
    [](const auto& info) { return info.param.name; });

TEST_F(CurlTransportTest, URLsThatAreNotHttpAreRefused) {
    EXPECT_EQ(errorCodeOf(sendAndWait(getWithTimeout("ftp://127.0.0.1/file", 10))),
              ErrorCode::BadUrl);
    EXPECT_EQ(errorCodeOf(sendAndWait(getWithTimeout("http://[::1", 10))), ErrorCode::BadUrl);
}

TEST_F(CurlTransportTest, AVeryLongTimeoutStillLetsTheRequestThrough) {
    // Longer than curl's millisecond count can hold: the request must still be carried.
    for (double seconds : {1e16, 1e300}) {
        SCOPED_TRACE(seconds);
        auto result = sendAndWait(getWithTimeout(server.url("ok"), seconds));
        ASSERT_TRUE(result && result->response())
            << (result && result->error() ? result->error()->description() : "no answer");
        EXPECT_EQ(result->response()->status, 200);
    }
}

TEST_F(CurlTransportTest, ACancelledRequestNeverCompletes) {
    TestSocket silent;
    silent.listen();
    bool called = false;
    auto id = transport->send(getWithTimeout(silent.url("x"), 30), [&](Result) { called = true; });
    transport->cancel(id);
    // Turning the loop until a later request has completed gives a live transfer every chance to
    // complete.
    auto later = sendAndWait(getWithTimeout(server.url("ok"), 10));
    ASSERT_TRUE(later && later->response());
    transport.reset();
    EXPECT_FALSE(called);
}

TEST_F(CurlTransportTest, DestroyingTheTransportDropsRequestsInFlight) {
    TestSocket silent;
    silent.listen();
    auto token = std::make_shared<int>(0);
    transport->send(getWithTimeout(silent.url("x"), 30), [token](Result) { ++*token; });
    // Let the transfer connect and send before the transport goes.
    ASSERT_TRUE(sendAndWait(getWithTimeout(server.url("ok"), 10)));
    transport.reset();
    EXPECT_EQ(token.use_count(), 1) << "the completion is destroyed with the transport";
    EXPECT_EQ(*token, 0);
}

TEST_F(CurlTransportTest, RequestsFromManyThreadsAreAllAnswered) {
    constexpr int threads = 4;
    constexpr int perThread = 8;
    std::vector<ResultProbe> probes(threads * perThread);
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                transport->send(getWithTimeout(server.url("ok"), 10),
                                probes[t * perThread + i].completion());
            }
        });
    }
    for (auto& sender : senders) {
        sender.join();
    }
    for (auto& probe : probes) {
        auto result = probe.wait();
        ASSERT_TRUE(result && result->response());
        EXPECT_EQ(result->response()->body, "{\"Code\":1}");
    }
}

// Handles are kept between requests: nothing of one request may reach the next.
TEST_F(CurlTransportTest, ARequestAfterAnotherCarriesNothingOfIt) {
    Request post = Request::postForm(server.url("ok"), {{"A", "1"}});
    post.headers.add("X-Trace", "first");
    post.timeoutSeconds = 10;
    ASSERT_TRUE(sendAndWait(std::move(post)));
    auto answer = sendAndWait(getWithTimeout(server.url("ok"), 10));
    ASSERT_TRUE(answer && answer->response());
    EXPECT_EQ(answer->response()->body, "{\"Code\":1}");
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, "A=1");
    EXPECT_EQ(received[1].method, "GET");
    EXPECT_EQ(received[1].contentType, "");
    EXPECT_EQ(received[1].body, "");
}

// A server closes a kept connection as the next request arrives on it, unread: a reading request
// is sent again on a new connection, and a changing one goes out on a new connection in the first
// place; each reaches the server once. Many rounds, each after an answered one: libcurl resends a
// few reading ones on its own, but only so many over a handle's life.
TEST_F(CurlTransportTest, ARequestOnAConnectionClosedAsItIsReusedIsSentAgainOnce) {
    MisbehavingServer idleClosing({.closesKeptConnections = true, .unansweredOnce = {}});
    constexpr int rounds = 10;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const std::string path = "r" + std::to_string(round);
        Request request = round % 2 == 0
                              ? getWithTimeout(idleClosing.url(path), 10)
                              : Request::postForm(idleClosing.url(path), {{"Round", path}});
        request.timeoutSeconds = 10;
        auto result = sendAndWait(std::move(request));
        ASSERT_TRUE(result && result->response())
            << (result && result->error() ? result->error()->description() : "no answer");
        EXPECT_EQ(result->response()->body, MisbehavingServer::kAnswer);
    }
    const auto received = idleClosing.received();
    ASSERT_EQ(received.size(), static_cast<std::size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        const std::string path = "r" + std::to_string(round);
        EXPECT_EQ(received[round].target, "/" + path);
        EXPECT_EQ(received[round].method, round % 2 == 0 ? "GET" : "POST");
        EXPECT_EQ(received[round].body, round % 2 == 0 ? "" : "Round=" + path);
        // Each request came on a connection of its own.
        EXPECT_EQ(received[round].connection, round + 1);
    }
}

// A request that changes something and dies unanswered may have been carried out: the server (or
// a proxy in front of it) read it whole and went away before answering. It fails, and is never
// sent again, by libcurl or by the transport, although a kept connection was there to take it.
TEST_F(CurlTransportTest, AChangingRequestThatDiesUnansweredIsNeverSentAgain) {
    struct Case {
        const char* name;
        Request request;
        const char* method;
    };
    MisbehavingServer server({.unansweredOnce = {"/change", "/change?oId=7"}});
    const Case cases[] = {
        {"POST", Request::postForm(server.url("change"), {{"oId", "7"}}), "POST"},
        {"changing GET", Request::get(server.url("change"), {{"oId", "7"}}, http::Effect::Changes),
         "GET"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = server.received().size();
        auto read = sendAndWait(getWithTimeout(server.url("read"), 10));
        ASSERT_TRUE(read && read->response());

        Request request = c.request;
        request.timeoutSeconds = 10;
        auto result = sendAndWait(std::move(request));
        EXPECT_EQ(errorCodeOf(result), ErrorCode::ConnectionLost);

        const auto received = server.received();
        ASSERT_EQ(received.size(), before + 2);
        EXPECT_EQ(received.back().method, c.method);
        EXPECT_FALSE(received.back().answered);
        // Not on the reading request's kept connection, where libcurl would have sent it again.
        EXPECT_NE(received.back().connection, received[before].connection);
    }
}

// A reading request whose kept connection dies the same way is sent again, and answered.
TEST_F(CurlTransportTest, AReadingRequestThatDiesUnansweredOnAKeptConnectionIsSentAgain) {
    MisbehavingServer server({.unansweredOnce = {"/again"}});
    auto first = sendAndWait(getWithTimeout(server.url("read"), 10));
    auto again = sendAndWait(getWithTimeout(server.url("again"), 10));
    ASSERT_TRUE(first && first->response());
    ASSERT_TRUE(again && again->response())
        << (again && again->error() ? again->error()->description() : "no answer");
    EXPECT_EQ(again->response()->body, MisbehavingServer::kAnswer);

    const auto received = server.received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].target, "/again");
    EXPECT_FALSE(received[1].answered);
    EXPECT_EQ(received[1].connection, received[0].connection) << "the kept connection reused";
    EXPECT_EQ(received[2].target, "/again");
    EXPECT_TRUE(received[2].answered);
    EXPECT_NE(received[2].connection, received[1].connection);
}

// Servers close idle connections after a few seconds; one kept idle that long is not reused, even
// where the server (here, after 5 seconds) would still take it.
TEST_F(CurlTransportTest, AConnectionKeptIdleForOverASecondIsNotReused) {
    auto first = sendAndWait(getWithTimeout(server.url("ok"), 10));
    auto soon = sendAndWait(getWithTimeout(server.url("ok"), 10));
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    auto later = sendAndWait(getWithTimeout(server.url("ok"), 10));
    ASSERT_TRUE(first && first->response() && soon && soon->response() && later &&
                later->response());
    const auto received = server.received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].remotePort, received[0].remotePort) << "reused at once";
    EXPECT_NE(received[2].remotePort, received[1].remotePort) << "reused after being idle";
}

TEST_F(CurlTransportTest, ACancelWhileTheServerAnswersDropsTheAnswer) {
    server.holdAnswers();
    bool called = false;
    auto id = transport->send(getWithTimeout(server.url("ok"), 10), [&](Result) { called = true; });
    for (int turn = 0; turn < 400 && server.received().empty(); ++turn) {
        loop.runOnce(0.05);
    }
    ASSERT_EQ(server.received().size(), 1u);
    transport->cancel(id);
    server.releaseAnswers();
    auto later = sendAndWait(getWithTimeout(server.url("ok"), 10));
    ASSERT_TRUE(later && later->response());
    EXPECT_FALSE(called);
}

TEST_F(CurlTransportTest, ARequestSentAndCancelledOnAnotherThreadNeverCompletes) {
    TestSocket silent;
    silent.listen();
    bool called = false;
    std::thread([&] {
        auto id =
            transport->send(getWithTimeout(silent.url("x"), 30), [&](Result) { called = true; });
        transport->cancel(id);
    }).join();
    auto later = sendAndWait(getWithTimeout(server.url("ok"), 10));
    ASSERT_TRUE(later && later->response());
    transport.reset();
    EXPECT_FALSE(called);
}

}  // namespace
