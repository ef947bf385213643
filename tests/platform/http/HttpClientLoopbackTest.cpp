#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <thread>

#include "LoopbackServer.h"
#include "TestSocket.h"
#include "foundation/RunLoop.h"
#include "http/CurlTransport.h"
#include "http/HttpClient.h"

namespace {

using foundation::RunLoop;
using http::HttpClient;
using http::Parameters;
using http::Request;
using http::Result;
using httptest::LoopbackServer;
using httptest::Reply;

// Holds a NUL byte and 0xff; the explicit length of 4 keeps the embedded zero, so the body must
// travel as raw bytes.
const std::string binaryBody("\0\1\2\xff", 4);
// 300000 bytes, used to check that progress reports end at the whole size.
const std::string largeBody(300'000, 'm');

// The client over libcurl against a real server on 127.0.0.1, with the run loop on the real
// clock as in the application.
class HttpClientLoopbackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears whatever an earlier test left on the shared main loop, then switches it to the
        // real clock because curl answers in real time.
        loop.reset();
        loop.useRealClock();
    }
    // Drops pending work so that no completion from this test runs during the next one.
    void TearDown() override { loop.reset(); }

    // Turns the run loop until `condition` holds, for 20 seconds at most.
    bool turnUntil(const std::function<bool()>& condition) {
        // 400 turns of at most 0.05 s each bound the wait at 20 s. The condition is checked again
        // after the loop so the result also covers the final turn.
        for (int turn = 0; turn < 400 && !condition(); ++turn) {
            loop.runOnce(0.05);
        }
        return condition();
    }

    // Sends the request and turns the run loop until the completion has run, for 20 seconds at
    // most.
    std::optional<Result> sendAndWait(Request request) {
        std::optional<Result> received;
        // Recorded so the completion can assert that it runs on the thread turning the loop, not
        // on a transport thread.
        auto testThread = std::this_thread::get_id();
        client.send(std::move(request), [&](Result result) {
            EXPECT_EQ(std::this_thread::get_id(), testThread);
            received = std::move(result);
        });
        for (int turn = 0; turn < 400 && !received; ++turn) {
            loop.runOnce(0.05);
        }
        // Empty when no completion ran within 20 s, which callers treat as a failure.
        return received;
    }

    RunLoop& loop = RunLoop::main();
    // /echo answers {} whatever it is sent; tests read the request itself back from received().
    LoopbackServer server{{
        {"/json", Reply{200, "application/json", "{\"Code\":1}", {}}},
        {"/html", Reply{200, "text/html; charset=utf-8", "<p>hi</p>", {}}},
        {"/plain", Reply{200, "text/plain", "OK", {}}},
        {"/failed", Reply{500, "application/json", "{\"Message\":\"down\"}", {}}},
        {"/empty", Reply{204, "", "", {}}},
        {"/moved", Reply{302, "text/html", "moved", {{"Location", "/json"}}}},
        {"/binary", Reply{200, "application/octet-stream", binaryBody, {}}},
        {"/echo", Reply{200, "application/json", "{}", {}}},
        {"/large", Reply{200, "application/octet-stream", largeBody, {}}},
    }};
    // Each test gets a fresh curl transport, so no connection is shared between tests.
    HttpClient client{std::make_shared<http::CurlTransport>()};
};

struct ReplyCase {
    std::string path;
    int status;
    std::string contentType;
    std::string body;

    // Prints the path; the same path also suffixes each instance's name below.
    friend void PrintTo(const ReplyCase& c, std::ostream* out) { *out << "/" << c.path; }
};

class HttpClientReplyTest : public HttpClientLoopbackTest,
                            public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(HttpClientReplyTest, TheAnswerArrivesAsTheServerSentIt) {
    auto result = sendAndWait(Request::get(server.url(GetParam().path), {}));
    // On failure the message shows the error's description, or "none" when nothing arrived in
    // time.
    ASSERT_TRUE(result && result->response()) << (result ? result->error()->description() : "none");
    EXPECT_EQ(result->response()->status, GetParam().status);
    EXPECT_EQ(result->response()->contentType(), GetParam().contentType);
    EXPECT_EQ(result->response()->body, GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HttpClientReplyTest,
    ::testing::Values(ReplyCase{"json", 200, "application/json", "{\"Code\":1}"},
                      ReplyCase{"html", 200, "text/html", "<p>hi</p>"},
                      ReplyCase{"plain", 200, "text/plain", "OK"},
                      ReplyCase{"failed", 500, "application/json", "{\"Message\":\"down\"}"},
                      ReplyCase{"empty", 204, "", ""},
                      // Redirects are answers of their own, not followed.
                      ReplyCase{"moved", 302, "text/html", "moved"},
                      ReplyCase{"binary", 200, "application/octet-stream", binaryBody},
                      ReplyCase{"Nowhere", 404, "text/plain", "no such path"}),
    [](const auto& info) { return info.param.path; });

TEST_F(HttpClientLoopbackTest, ParametersArriveInOrderAndEscaped) {
    Parameters parameters{{"zh", "张三"}, {"space", "a b"}, {"amp", "&"}, {"eq", "="}, {"a", "1"}};
    // Matches FormEncoding's output, so the GET query and the POST body must both equal this exact
    // text.
    std::string encoded = "zh=%E5%BC%A0%E4%B8%89&space=a%20b&amp=%26&eq=%3D&a=1";
    ASSERT_TRUE(sendAndWait(Request::get(server.url("echo"), parameters)));
    ASSERT_TRUE(sendAndWait(Request::postForm(server.url("echo"), parameters)));

    auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/echo?" + encoded);
    EXPECT_EQ(received[0].body, "");
    // The POST keeps a bare target and carries the same encoding in its body instead.
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].target, "/echo");
    EXPECT_EQ(received[1].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received[1].body, encoded);
}

TEST_F(HttpClientLoopbackTest, ALargeBodyArrivesWhole) {
    Request request;
    request.method = http::Method::Post;
    request.url = server.url("echo");
    request.headers.set("Content-Type", "application/octet-stream");
    // 200000 bytes cycling through the values 0 to 250, zeros included, so a lost or shifted byte
    // changes the comparison.
    for (int i = 0; i < 200'000; ++i) {
        request.body.push_back(static_cast<char>(i % 251));
    }
    auto result = sendAndWait(request);
    ASSERT_TRUE(result && result->response());
    EXPECT_EQ(result->response()->status, 200);
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].body, request.body);
}

TEST_F(HttpClientLoopbackTest, ADownloadReportsItsProgressUpToTheWholeBody) {
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    std::optional<Result> received;
    // The third argument to send is the progress callback, given bytes received so far and bytes
    // expected.
    client.send(
        Request::get(server.url("large"), {}), [&](Result result) { received = std::move(result); },
        [&](std::int64_t got, std::int64_t all) { reports.emplace_back(got, all); });
    for (int turn = 0; turn < 400 && !received; ++turn) {
        loop.runOnce(0.05);
    }
    ASSERT_TRUE(received && received->response());
    EXPECT_EQ(received->response()->body.size(), largeBody.size());
    ASSERT_FALSE(reports.empty());
    auto whole = static_cast<std::int64_t>(largeBody.size());
    // The last report is the whole body, 300000 of 300000.
    EXPECT_EQ(reports.back(), std::pair(whole, whole));
    // The received counts never go down from one report to the next.
    EXPECT_TRUE(std::ranges::is_sorted(reports, {}, [](const auto& r) { return r.first; }));
}

TEST_F(HttpClientLoopbackTest, ARefusedConnectionFailsWithItsDescription) {
    // closedPort gives a URL whose connection is refused, which must map to CannotConnect with its
    // fixed text.
    httptest::TestSocket closedPort;
    auto result = sendAndWait(Request::get(closedPort.url("Customer/LoginNew"), {}));
    ASSERT_TRUE(result && result->error());
    EXPECT_EQ(result->error()->code(), http::ErrorCode::CannotConnect);
    EXPECT_EQ(result->error()->description(), "无法连接服务器。");
}

TEST_F(HttpClientLoopbackTest, RequestsOverFourToAHostWaitForAFreeConnection) {
    // Held answers keep each connection busy until released.
    server.holdAnswers();
    std::vector<std::optional<Result>> results(6);
    for (auto& slot : results) {
        client.send(Request::get(server.url("json"), {}),
                    [&slot](Result result) { slot = std::move(result); });
    }
    // Held, the first four keep their connections busy; the others cannot have started.
    ASSERT_TRUE(turnUntil([&] { return server.received().size() >= 4; }));
    // Releasing lets the first four finish, so the other two can take the connections they free.
    server.releaseAnswers();
    ASSERT_TRUE(turnUntil(
        [&] { return std::ranges::all_of(results, [](const auto& r) { return r.has_value(); }); }));
    for (const auto& result : results) {
        ASSERT_TRUE(result->response());
        EXPECT_EQ(result->response()->body, "{\"Code\":1}");
    }
    std::set<int> connections;
    for (const auto& received : server.received()) {
        // remotePort is the client side of each connection, so distinct ports count distinct
        // connections.
        connections.insert(received.remotePort);
    }
    EXPECT_EQ(server.received().size(), 6u);
    // Six requests used at most four connections, so the last two reused ones that had been freed.
    EXPECT_LE(connections.size(), 4u);
}

TEST_F(HttpClientLoopbackTest, ARequestCancelledInFlightEndsAsCancelledAndTheNextIsCarried) {
    server.holdAnswers();
    std::optional<Result> cancelled;
    auto handle = client.send(Request::get(server.url("json"), {}),
                              [&](Result result) { cancelled = std::move(result); });
    // Waiting until the server has the request makes the cancel hit a request that is in flight,
    // not one still queued.
    ASSERT_TRUE(turnUntil([&] { return server.received().size() == 1; }));
    // Cancelling before the release means the held answer arrives afterwards, yet the completion
    // must still report Cancelled.
    handle.cancel();
    server.releaseAnswers();
    // The next request shows that the loop and the transport still work after the cancelled one.
    auto next = sendAndWait(Request::get(server.url("plain"), {}));
    ASSERT_TRUE(next && next->response());
    EXPECT_EQ(next->response()->body, "OK");
    ASSERT_TRUE(cancelled && cancelled->error());
    EXPECT_EQ(cancelled->error()->code(), http::ErrorCode::Cancelled);
}

TEST_F(HttpClientLoopbackTest, ATransportDestroyedWithARequestInFlightNeverAnswersIt) {
    server.holdAnswers();
    int answers = 0;
    {
        // A client with its own transport, destroyed at the end of this block while the server
        // still holds the answer.
        HttpClient own{std::make_shared<http::CurlTransport>()};
        own.send(Request::get(server.url("json"), {}), [&](Result) { ++answers; });
        ASSERT_TRUE(turnUntil([&] { return server.received().size() == 1; }));
    }
    // The server answers a connection that is gone; the loop carries on with other requests.
    server.releaseAnswers();
    auto next = sendAndWait(Request::get(server.url("plain"), {}));
    ASSERT_TRUE(next && next->response());
    // The destroyed transport's completion never ran.
    EXPECT_EQ(answers, 0);
}

}  // namespace
