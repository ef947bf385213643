/*
 * Checks the scripted transport. Requests must be recorded with decoded parameters, and answers
 * queued for a path or in order must reach completions only when the test delivers them, or at
 * once in Immediate mode. Held, unscripted and cancelled requests must never complete. The fixture
 * sends GET requests under a fixed base and logs each completion as the path followed by either
 * the status and body or the error description.
 */
#include "http/ScriptedTransport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using http::Error;
using http::ErrorCode;
using http::Parameters;
using http::Request;
using http::RequestId;
using http::Result;
using http::ScriptedAnswer;
using http::ScriptedTransport;

// Paths are appended to this base, and the recorded path is the part after it.
const std::string base = "http://example.test:8094/";

// Sends requests and keeps what their completions received, tagged with the request's path.
class ScriptedTransportTest : public ::testing::Test {
  protected:
    RequestId send(const std::string& path, Parameters query = {}) {
        // The completion captures the path by value, so each log line names its request even when
        // answers come out of order.
        return transport.send(Request::get(base + path, query), [this, path](Result result) {
            answers.push_back(path + " " + describe(result));
        });
    }

    static std::string describe(const Result& result) {
        if (const auto* response = result.response()) {
            return std::to_string(response->status) + " " + response->body;
        }
        return result.error()->description();
    }

    ScriptedTransport transport;
    std::vector<std::string> answers;
};

TEST_F(ScriptedTransportTest, RecordsPathsAndDecodedParametersInOrder) {
    // Values holding a space, non-ASCII text, "&" and "=" must come back exactly as given, so
    // parameters are recorded decoded.
    send("Customer/LoginNew", {{"zh", "张 三"}, {"amp", "a&b=c"}, {"n", "1"}});
    // A null completion is allowed; the request is still recorded.
    transport.send(Request::postForm(base + "personalOrder/GetFrequentContactsAll",
                                     {{"b", "2"}, {"a", "1 + 1"}}),
                   nullptr);

    ASSERT_EQ(transport.requests().size(), 2u);
    const auto& get = transport.requests()[0];
    EXPECT_EQ(get.method(), http::Method::Get);
    EXPECT_EQ(get.path, "Customer/LoginNew");
    EXPECT_EQ(get.parameters, (Parameters{{"zh", "张 三"}, {"amp", "a&b=c"}, {"n", "1"}}));
    const auto& post = transport.requests()[1];
    EXPECT_EQ(post.method(), http::Method::Post);
    EXPECT_EQ(post.path, "personalOrder/GetFrequentContactsAll");
    EXPECT_EQ(post.parameters, (Parameters{{"b", "2"}, {"a", "1 + 1"}}));
    // parameter yields an optional: the value for the name, or empty when it is absent.
    EXPECT_EQ(post.parameter("a"), "1 + 1");
    EXPECT_FALSE(post.parameter("c").has_value());
}

TEST_F(ScriptedTransportTest, PathAnswersComeBeforeAnswersInOrder) {
    transport.enqueue(ScriptedAnswer::respond(200, "text/html", "first in order"));
    transport.enqueue("B", ScriptedAnswer::json("for B"));
    transport.enqueue(ScriptedAnswer::respond(500, "application/json", "second in order"));
    // "A" takes the first in-order answer, the first "B" takes the answer queued for its path, and
    // the second "B" falls back to the next in-order one.
    send("A");
    send("B");
    send("B");
    EXPECT_EQ(transport.deliverAll(), 3u);
    EXPECT_THAT(answers, ::testing::ElementsAre("A 200 first in order", "B 200 for B",
                                                "B 500 second in order"));
}

TEST_F(ScriptedTransportTest, AnswersWaitForTheTestAndCanComeInAnyOrder) {
    transport.enqueue(ScriptedAnswer::json("1"));
    transport.enqueue(ScriptedAnswer::fail(Error(ErrorCode::CannotConnect)));
    transport.enqueue(ScriptedAnswer::json("3"));
    RequestId first = send("A");
    RequestId second = send("B");
    send("C");
    EXPECT_TRUE(answers.empty());
    // Delivery by id works out of order; a second delivery of the same id returns false.
    EXPECT_TRUE(transport.deliver(second));
    EXPECT_FALSE(transport.deliver(second));
    // deliverAll returns how many it delivered, here A and then C, in send order.
    EXPECT_EQ(transport.deliverAll(), 2u);
    EXPECT_THAT(answers,
                ::testing::ElementsAre("B 无法连接服务器。", "A 200 1", "C 200 3"));
    EXPECT_FALSE(transport.isOpen(first));
}

TEST_F(ScriptedTransportTest, HeldAndUnscriptedRequestsStayOpenUntilCancelled) {
    transport.enqueue("Slow", ScriptedAnswer::hold());
    RequestId held = send("Slow");
    RequestId unscripted = send("Unscripted");
    // A hold is never delivered, and neither is a request without any scripted answer; both stay
    // open.
    EXPECT_EQ(transport.deliverAll(), 0u);
    EXPECT_EQ(transport.openCount(), 2u);
    transport.cancel(held);
    transport.cancel(unscripted);
    // Cancelling an id that was never issued is tolerated and leaves the count alone.
    transport.cancel(9999);
    EXPECT_EQ(transport.openCount(), 0u);
    EXPECT_TRUE(answers.empty());
}

TEST_F(ScriptedTransportTest, CancelledAnswersAreNeverDelivered) {
    transport.enqueue(ScriptedAnswer::json("{}"));
    // Cancelling before delivery drops the answer, so deliverAll finds nothing to deliver.
    transport.cancel(send("A"));
    EXPECT_EQ(transport.deliverAll(), 0u);
    EXPECT_TRUE(answers.empty());
}

TEST_F(ScriptedTransportTest, ImmediateDeliveryAnswersWhileSending) {
    transport.setDelivery(ScriptedTransport::Delivery::Immediate);
    transport.enqueue(ScriptedAnswer::json("now"));
    send("A");
    EXPECT_THAT(answers, ::testing::ElementsAre("A 200 now"));
    send("B");
    EXPECT_EQ(transport.openCount(), 1u) << "an unscripted request is held in either mode";
}

TEST_F(ScriptedTransportTest, ScriptedResponsesCarryTheirContentType) {
    transport.enqueue(ScriptedAnswer::respond(204, "", ""));
    transport.enqueue(ScriptedAnswer::respond(200, "text/plain; charset=utf-8", "OK"));
    std::vector<std::string> types;
    for (int i = 0; i < 2; ++i) {
        transport.send(Request::get(base + "x", {}),
                       [&](Result result) { types.push_back(result.response()->contentType()); });
    }
    transport.deliverAll();
    // The content type loses its parameters, so "text/plain; charset=utf-8" comes back as
    // "text/plain", and an empty one stays empty.
    EXPECT_THAT(types, ::testing::ElementsAre("", "text/plain"));
}

TEST_F(ScriptedTransportTest, RequestsToAPathAndResetForgetEverything) {
    transport.enqueue("Later", ScriptedAnswer::json("{}"));
    send("A", {{"i", "1"}});
    send("B");
    send("A", {{"i", "2"}});
    // requestsTo keeps only the requests to one path, in send order, so index 1 is the second "A".
    auto toA = transport.requestsTo("A");
    ASSERT_EQ(toA.size(), 2u);
    EXPECT_EQ(toA[1].parameter("i"), "2");

    transport.reset();
    EXPECT_TRUE(transport.requests().empty());
    EXPECT_EQ(transport.openCount(), 0u);
    // "Later" had an answer queued for its path before reset.
    send("Later");
    EXPECT_EQ(transport.deliverAll(), 0u) << "the script is forgotten too";
}

}  // namespace
