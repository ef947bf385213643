/*
 * Checks HttpClient's delivery rules on the main RunLoop's virtual clock. ScriptedTransport
 * supplies canned answers, and MockTransport is used where a test must call the transport's
 * completion itself. Each Result reaches its sender at most once, through the run loop on the main
 * thread: an answer, a timeout armed on the loop's clock, or Cancelled. Anything arriving later is
 * dropped and the transport is told to cancel. The fixture collects results, and outcomes()
 * reduces them to codes; HttpClientProgressTest adds the progress callback.
 */
#include "http/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "foundation/RunLoop.h"
#include "http/CurlTransport.h"
#include "http/ScriptedTransport.h"

namespace {

using foundation::RunLoop;
using http::Error;
using http::ErrorCode;
using http::HttpClient;
using http::Request;
using http::RequestId;
using http::Response;
using http::Result;
using http::ScriptedAnswer;
using http::ScriptedTransport;
using ::testing::_;

// Tests take the completion out of send to answer by hand, and EXPECT_CALL on cancel checks that
// the client tells the transport to stop.
class MockTransport : public http::Transport {
  public:
    MOCK_METHOD(RequestId, send, (Request request, Completion completion), (override));
    MOCK_METHOD(void, cancel, (RequestId id), (override));
};

Request requestWithTimeout(double seconds) {
    Request request = Request::get("http://example.test/Order/GetAMOUNT", {});
    request.timeoutSeconds = seconds;
    return request;
}

Response okResponse(std::string body) {
    Response response;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

// Runs on the virtual clock, so timeouts are seen without waiting.
class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loop.reset();
        loop.useVirtualClock();
    }
    void TearDown() override {
        loop.reset();
        // Passing nullptr restores the built-in default, so one test's replacement does not leak
        // into the next.
        HttpClient::setDefaultTransport(nullptr);
    }

    // Uses a 180 s timeout unless told otherwise. Each result is checked to arrive on the main
    // thread and is appended in arrival order.
    http::RequestHandle send(const HttpClient& client, Request request = requestWithTimeout(180)) {
        return client.send(std::move(request), [this](Result result) {
            EXPECT_TRUE(loop.isMainThread());
            results.push_back(std::move(result));
        });
    }

    // The error codes of the results so far; -1 for an answer.
    std::vector<int> outcomes() const {
        std::vector<int> codes;
        for (const auto& result : results) {
            // Casting to int lets one vector mix error codes with -1 for an answer.
            codes.push_back(result.error() ? static_cast<int>(result.error()->code()) : -1);
        }
        return codes;
    }

    RunLoop& loop = RunLoop::main();
    std::shared_ptr<ScriptedTransport> scripted = std::make_shared<ScriptedTransport>();
    HttpClient client{scripted};
    std::vector<Result> results;
};

const int answered = -1;
const int timedOut = static_cast<int>(ErrorCode::TimedOut);
const int cancelled = static_cast<int>(ErrorCode::Cancelled);

TEST_F(HttpClientTest, EvenAnImmediateAnswerArrivesThroughTheRunLoop) {
    // Immediate delivery answers inside send itself, yet the results must still wait for the loop.
    scripted->setDelivery(ScriptedTransport::Delivery::Immediate);
    scripted->enqueue(ScriptedAnswer::json("{\"Code\":1}"));
    scripted->enqueue(ScriptedAnswer::fail(Error(ErrorCode::CannotConnect)));
    send(client);
    send(client);
    // Neither answer ran inside send.
    EXPECT_TRUE(results.empty());
    loop.runUntilIdle();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].response()->body, "{\"Code\":1}");
    EXPECT_EQ(results[1].error()->code(), ErrorCode::CannotConnect);
}

struct TimeoutCase {
    double requested;
    double effective;

    friend void PrintTo(const TimeoutCase& c, std::ostream* out) { *out << c.requested << " s"; }
};

class HttpClientTimeoutTest : public HttpClientTest,
                              public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(HttpClientTimeoutTest, AnUnansweredRequestTimesOutOnTheRunLoopsClock) {
    send(client, requestWithTimeout(GetParam().requested));
    // Traced for requested 0: the effective timeout is 60, so advancing 59.9 fires nothing and the
    // next 0.1 reaches 60 and fires it.
    loop.advance(GetParam().effective - 0.1);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(scripted->openCount(), 1u);

    loop.advance(0.1);
    EXPECT_THAT(outcomes(), ::testing::ElementsAre(timedOut));
    EXPECT_EQ(results[0].error()->description(), "请求超时。");
    EXPECT_EQ(scripted->openCount(), 0u) << "the transport stops working on it";
    // Much more time passes with no second result.
    loop.advance(1000);
    EXPECT_EQ(results.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Timeouts, HttpClientTimeoutTest,
                         ::testing::Values(TimeoutCase{180, 180}, TimeoutCase{0, 60},
                                           TimeoutCase{-5, 60},
                                           TimeoutCase{std::numeric_limits<double>::infinity(), 60},
                                           TimeoutCase{std::nan(""), 60}));

TEST_F(HttpClientTest, AnAnswerDisarmsTheTimeout) {
    scripted->enqueue(ScriptedAnswer::json("{}"));
    send(client);
    // 100 s is short of the 180 s deadline, so the answer comes first.
    loop.advance(100);
    scripted->deliverAll();
    loop.runUntilIdle();
    // The answer removed the timeout timer, so nothing is left pending on the loop.
    EXPECT_EQ(loop.pendingCount(), 0u);
    loop.advance(1000);
    EXPECT_THAT(outcomes(), ::testing::ElementsAre(answered));
}

TEST_F(HttpClientTest, ALateAnswerAfterTheTimeoutIsDropped) {
    auto transport = std::make_shared<MockTransport>();
    http::Transport::Completion answer;
    EXPECT_CALL(*transport, send(_, _))
        .WillOnce([&](Request, http::Transport::Completion completion) {
            answer = std::move(completion);
            return RequestId{7};
        });
    // When the timeout fires, the client must cancel id 7 on the transport.
    EXPECT_CALL(*transport, cancel(7));
    // The client is a temporary destroyed right after send, yet its request still times out.
    send(HttpClient(transport));

    loop.advance(180);
    // This answer comes after the timeout and must be dropped.
    answer(okResponse("late"));
    loop.runUntilIdle();
    EXPECT_THAT(outcomes(), ::testing::ElementsAre(timedOut));
}

TEST_F(HttpClientTest, CancellingEndsWithCancelledThroughTheRunLoopAndDropsTheAnswer) {
    auto transport = std::make_shared<MockTransport>();
    http::Transport::Completion answer;
    EXPECT_CALL(*transport, send(_, _))
        .WillOnce([&](Request, http::Transport::Completion completion) {
            answer = std::move(completion);
            return RequestId{3};
        });
    EXPECT_CALL(*transport, cancel(3)).Times(1);
    auto handle = send(HttpClient(transport));
    EXPECT_FALSE(handle.isFinished());

    // cancel marks the handle finished at once, but the Cancelled result is delivered later
    // through the loop.
    handle.cancel();
    EXPECT_TRUE(handle.isFinished());
    EXPECT_TRUE(results.empty()) << "never inside cancel";
    // A second cancel does nothing; Times(1) proves the transport was not told twice.
    handle.cancel();
    // The answer after cancelling is dropped, so the only outcome is Cancelled.
    answer(okResponse("after cancel"));
    loop.advance(1000);
    EXPECT_THAT(outcomes(), ::testing::ElementsAre(cancelled));
}

TEST_F(HttpClientTest, CancellingAfterTheAnswerChangesNothing) {
    scripted->setDelivery(ScriptedTransport::Delivery::Immediate);
    scripted->enqueue(ScriptedAnswer::json("{}"));
    auto handle = send(client);
    loop.runUntilIdle();
    handle.cancel();
    loop.runUntilIdle();
    EXPECT_THAT(outcomes(), ::testing::ElementsAre(answered));
    // A default-constructed handle with no request reports itself finished.
    EXPECT_TRUE(http::RequestHandle().isFinished());
}

TEST_F(HttpClientTest, AnAnswerFromAnotherThreadRunsOnTheMainThread) {
    auto transport = std::make_shared<MockTransport>();
    http::Transport::Completion answer;
    EXPECT_CALL(*transport, send(_, _))
        .WillOnce([&](Request, http::Transport::Completion completion) {
            answer = std::move(completion);
            return RequestId{1};
        });
    send(HttpClient(transport));
    // The completion is called on another thread; the client must post the result to the main loop
    // and not run it there.
    std::thread worker([&] { answer(okResponse("from the worker")); });
    worker.join();
    EXPECT_TRUE(results.empty());
    loop.runUntilIdle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].response()->body, "from the worker");
}

TEST_F(HttpClientTest, TheRequestOutlivesTheClientThatSentIt) {
    scripted->enqueue(ScriptedAnswer::json("kept"));
    // The client is a temporary; the request still delivers its answer after the client is gone.
    send(HttpClient(scripted));
    scripted->deliverAll();
    loop.runUntilIdle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].response()->body, "kept");
}

TEST_F(HttpClientTest, ARequestWithoutACompletionStillEnds) {
    // With a null completion the timeout still fires, the transport is cancelled and the loop
    // empties.
    client.send(requestWithTimeout(5), nullptr);
    loop.advance(5);
    EXPECT_EQ(scripted->openCount(), 0u);
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST_F(HttpClientTest, ResettingTheRunLoopDropsTheRequestAndStopsTheTransport) {
    send(client);
    // Resetting drops the armed timeout and any pending result, and closes the request on the
    // transport.
    loop.reset();
    EXPECT_EQ(scripted->openCount(), 0u);
    loop.advance(1000);
    EXPECT_TRUE(results.empty());
}

TEST_F(HttpClientTest, TestsCanReplaceTheDefaultTransport) {
    HttpClient::setDefaultTransport(scripted);
    EXPECT_EQ(HttpClient().transport(), scripted);
    // Both the default constructor and a null transport take the replaced default.
    EXPECT_EQ(HttpClient(nullptr).transport(), scripted);

    HttpClient::setDefaultTransport(nullptr);
    // After clearing, the default is a CurlTransport, and the same object is returned on each
    // call.
    auto restored = HttpClient::defaultTransport();
    EXPECT_NE(std::dynamic_pointer_cast<http::CurlTransport>(restored), nullptr);
    EXPECT_EQ(HttpClient::defaultTransport(), restored);
}

}  // namespace

// Progress as a download's bar needs it: on the main thread, before the answer, merged when the
// transport reports faster than the run loop turns, and never after the request has ended.
class HttpClientProgressTest : public HttpClientTest {
  protected:
    http::RequestHandle sendWithProgress() {
        return client.send(
            requestWithTimeout(180),
            [this](Result result) {
                events.push_back("done");
                results.push_back(std::move(result));
            },
            [this](std::int64_t received, std::int64_t expected) {
                EXPECT_TRUE(loop.isMainThread());
                events.push_back(std::to_string(received) + "/" + std::to_string(expected));
            });
    }

    std::vector<std::string> events;
};

TEST_F(HttpClientProgressTest, ReportsArriveBeforeTheAnswerAndOnlyTheLatestOfATurn) {
    // withProgress gives fractions of the body: 0.25 of 200 bytes is reported as 50/200, before
    // "done".
    scripted->enqueue(ScriptedAnswer::respond(200, "", std::string(200, 'x')).withProgress({0.25}));
    sendWithProgress();
    scripted->deliverAll();
    loop.runUntilIdle();
    EXPECT_THAT(events, ::testing::ElementsAre("50/200", "done"));

    // Three reports within one turn of the run loop reach the sender as the last of them.
    events.clear();
    scripted->enqueue(
        ScriptedAnswer::respond(200, "", std::string(100, 'x')).withProgress({0.1, 0.5, 1.0}));
    sendWithProgress();
    scripted->deliverAll();
    loop.runUntilIdle();
    EXPECT_THAT(events, ::testing::ElementsAre("100/100", "done"));
}

TEST_F(HttpClientProgressTest, AFailureAfterProgressIsStillReportedAndACancelStopsReports) {
    scripted->enqueue(
        ScriptedAnswer::fail(Error(ErrorCode::ConnectionLost)).withProgress({0.4}, 1000));
    sendWithProgress();
    scripted->deliverAll();
    loop.runUntilIdle();
    EXPECT_THAT(events, ::testing::ElementsAre("400/1000", "done"));
    EXPECT_EQ(results.back().error()->code(), ErrorCode::ConnectionLost);

    // The transport has reported already; the reports still queued for the main thread are
    // dropped once the sender cancelled.
    events.clear();
    scripted->setDelivery(ScriptedTransport::Delivery::Immediate);
    scripted->enqueue(ScriptedAnswer::respond(200, "", "abcd").withProgress({0.5}));
    auto handle = sendWithProgress();
    handle.cancel();
    loop.runUntilIdle();
    EXPECT_THAT(events, ::testing::ElementsAre("done"));
    // The answer that was already queued is replaced by a single Cancelled result.
    EXPECT_EQ(results.back().error()->code(), ErrorCode::Cancelled);
}
