/*
 * Exercises ZOTAHttp against a real HTTP server on loopback. It covers which status, content type
 * and body combinations reach the success handler, how unreadable answers are described, logging
 * without a failure handler, encoding of path and parameters, the 180-second timeout, and how the
 * web base URL is derived. The fixture points ONDREL_SERVICE_URL at the local server and runs the
 * main run loop on the real clock. Each call turns the loop until a handler fires and records
 * which thread it ran on.
 */
#include "net/ZOTAHttp.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <thread>

#include "foundation/LogCapture.h"
#include "foundation/RunLoop.h"
#include "http/HttpClient.h"
#include "http/ScriptedTransport.h"
#include "support/ScopedEnvironmentVariable.h"

namespace {

using net::Json;
using net::ZOTAHttp;

enum class Method { Get, Post };

// What reached a handler.
struct Outcome {
    bool succeeded = false;
    bool failed = false;
    std::optional<Json> answer;
    std::string error;
    // Tests compare this with the test's own thread to show that handlers are delivered through
    // the run loop.
    std::thread::id thread;
};

// A loopback server whose answer is set per test case, recording what it received.
class LoopbackService {
  public:
    LoopbackService() {
        // The handler runs on the server's threads while the test reads the recorded values, so
        // every access takes the mutex.
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            lastPath_ = request.path;
            // The target includes the query and the path does not, so the remainder is the query
            // with its "?": target "/a?x=1" with path "/a" gives "?x=1".
            lastQuery_ = request.target.substr(request.path.size());
            lastBody_ = request.body;
            response.status = status_;
            response.set_content(body_, contentType_);
        };
        // One request per connection, so that stopping the server never waits for an idle one.
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        // Binding to an ephemeral port before the thread starts makes baseURL valid as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackService() {
        // stop must come first; otherwise join would wait for listen_after_bind, which keeps
        // serving.
        server_.stop();
        thread_.join();
    }
    // Sets the status, content type and body for every request that follows.
    void answer(int status, std::string contentType, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        contentType_ = std::move(contentType);
        body_ = std::move(body);
    }
    std::string baseURL() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::string lastPath() {
        std::lock_guard lock(mutex_);
        return lastPath_;
    }
    std::string lastQuery() {
        std::lock_guard lock(mutex_);
        return lastQuery_;
    }
    std::string lastBody() {
        std::lock_guard lock(mutex_);
        return lastBody_;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    int status_ = 200;
    std::string contentType_ = "application/json";
    std::string body_;
    std::string lastPath_, lastQuery_, lastBody_;
};

class ZOTAHttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Real sockets answer in real time, so the loop uses the real clock here. TearDown puts
        // back the virtual clock that other tests expect.
        loop.reset();
        loop.useRealClock();
        setenv("ONDREL_SERVICE_URL", service.baseURL().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("ONDREL_SERVICE_URL");
        loop.reset();
        loop.useVirtualClock();
    }

    Outcome call(Method method, const std::string& path, const net::Parameters& parameters,
                 bool withSuccess = true) {
        auto outcome = std::make_shared<Outcome>();
        bool done = false;
        ZOTAHttp::Success success;
        // With withSuccess false, success stays empty, which covers a request made without a
        // success handler.
        if (withSuccess) {
            success = [&, outcome](const std::optional<Json>& answer) {
                outcome->succeeded = true;
                outcome->answer = answer;
                outcome->thread = std::this_thread::get_id();
                done = true;
            };
        }
        auto failure = [&, outcome](const http::Error& error) {
            outcome->failed = true;
            outcome->error = error.description();
            outcome->thread = std::this_thread::get_id();
            done = true;
        };
        if (method == Method::Get) {
            ZOTAHttp::GET_parameters_success_failure(path, parameters, success, failure);
        } else {
            ZOTAHttp::POST_parameters_success_failure(path, parameters, success, failure);
        }
        // Bounded: a lost answer fails the test instead of hanging it.
        for (int turns = 0; !done && turns < 400; ++turns) {
            loop.runOnce(0.05);
        }
        return *outcome;
    }

    foundation::RunLoop& loop = foundation::RunLoop::main();
    LoopbackService service;
};

TEST_F(ZOTAHttpTest, AcceptsAnswersByStatusContentTypeAndJson) {
    struct Case {
        Method method;
        int status;
        const char* contentType;
        const char* body;
        bool succeeds;
        std::optional<Json> answer;
    };
    // GET accepts object or array bodies under application/json, text/html, text/json with a
    // charset and text/javascript. It fails on a body that is not an object or array, on
    // text/plain with a body, and on a non-2xx status, but an empty 200 body succeeds with no
    // answer. POST also succeeds with no answer on a body that does not parse or is empty, and
    // fails on text/plain or 404.
    const Case cases[] = {
        {Method::Get, 200, "application/json", R"({"Code":1})", true, Json{{"Code", 1}}},
        {Method::Get, 200, "text/html", "[1,2]", true, Json::array({1, 2})},
        {Method::Get, 200, "text/json; charset=utf-8", "{}", true, Json::object()},
        {Method::Get, 200, "text/javascript", "{}", true, Json::object()},
        {Method::Get, 200, "application/json", "OK", false, std::nullopt},
        {Method::Get, 200, "application/json", "\"text\"", false, std::nullopt},
        {Method::Get, 200, "text/plain", "{}", false, std::nullopt},
        {Method::Get, 500, "application/json", R"({"Code":1})", false, std::nullopt},
        {Method::Get, 200, "text/plain", "", true, std::nullopt},
        {Method::Post, 200, "application/json", R"({"Code":1})", true, Json{{"Code", 1}}},
        {Method::Post, 200, "application/json", "OK", true, std::nullopt},
        {Method::Post, 201, "text/html", "", true, std::nullopt},
        {Method::Post, 200, "text/plain", "OK", false, std::nullopt},
        {Method::Post, 404, "application/json", "{}", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method == Method::Get ? "GET " : "POST ") +
                     std::to_string(c.status) + " " + c.contentType + " " + c.body);
        service.answer(c.status, c.contentType, c.body);
        auto outcome = call(c.method, "Order/GetAMOUNT", {});
        EXPECT_EQ(outcome.succeeded, c.succeeds);
        EXPECT_EQ(outcome.failed, !c.succeeds);
        EXPECT_EQ(outcome.answer, c.answer);
        EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    }
}

// The description ends up in a Chinese failure alert ("系统错误"), so it is worded in Chinese, as
// the transport's own errors are.
TEST_F(ZOTAHttpTest, AnAnswerThatCannotBeReadIsDescribedInChinese) {
    // These are a bare word, a JSON string and truncated JSON; all three must give the same
    // description.
    for (const char* body : {"OK", "\"text\"", "{\"Code\":"}) {
        SCOPED_TRACE(body);
        service.answer(200, "application/json", body);
        auto outcome = call(Method::Get, "Order/GetAMOUNT", {});
        ASSERT_TRUE(outcome.failed);
        EXPECT_EQ(outcome.error, "未能读取数据，因为它的格式不正确。");
    }
}

TEST_F(ZOTAHttpTest, PostFailuresAreLoggedEvenWithoutAFailureHandler) {
    service.answer(500, "application/json", "{}");
    foundation::LogCapture log;
    bool done = false;
    // The POST has no handlers at all. The GET's failure handler only marks when the loop may
    // stop.
    ZOTAHttp::POST_parameters_success_failure("Customer/UpdatePassword", {}, nullptr, nullptr);
    ZOTAHttp::GET_parameters_success_failure("Customer/WhetherQuit", {}, nullptr,
                                             [&](const http::Error&) { done = true; });
    for (int turns = 0; !done && turns < 400; ++turns) {
        loop.runOnce(0.05);
    }
    // The extra turns give the handlerless POST's failure time to be handled before the log is
    // checked.
    for (int turns = 0; turns < 20; ++turns) {
        loop.runOnce(0.01);
    }
    ASSERT_TRUE(done);
    // Exactly one line is expected, carrying the 500 status.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Error: 请求失败：服务器内部错误 (500)"}));
}

TEST_F(ZOTAHttpTest, SendsThePathAsWrittenAndParametersInOrderAsText) {
    service.answer(200, "application/json", "{}");
    net::Parameters parameters;
    // This value mixes non-ASCII text, a space, & and = to exercise percent-encoding. The numbers
    // 0 and 12.5 must be sent as plain text.
    parameters["puid"] = "中文 &=";
    parameters["iDisplayStart"] = 0;
    parameters["amount"] = 12.5;
    call(Method::Get, "personalOrder/GetFrequentContactsAll", parameters);
    EXPECT_EQ(service.lastPath(), "/personalOrder/GetFrequentContactsAll");
    // The UTF-8 bytes are percent-encoded, a space becomes %20 rather than +, and parameters stay
    // in insertion order.
    EXPECT_EQ(service.lastQuery(), "?puid=%E4%B8%AD%E6%96%87%20%26%3D&iDisplayStart=0&amount=12.5");

    call(Method::Post, "PersonalUser/LoginNew", parameters);
    // POST sends the same encoded string as its body.
    EXPECT_EQ(service.lastBody(), "puid=%E4%B8%AD%E6%96%87%20%26%3D&iDisplayStart=0&amount=12.5");
}

TEST(ZOTAHttpTimeoutTest, ARequestWithoutAnswerFailsAfter180Seconds) {
    auto& loop = foundation::RunLoop::main();
    loop.reset();
    loop.useVirtualClock();
    // The scripted transport never answers, so only the timeout can end the request. The virtual
    // clock lets the 180 seconds pass at once.
    auto transport = std::make_shared<http::ScriptedTransport>();
    http::HttpClient::setDefaultTransport(transport);
    std::optional<http::ErrorCode> failed;
    ZOTAHttp::GET_parameters_success_failure(
        "Order/CheckVersion", {}, nullptr,
        [&](const http::Error& error) { failed = error.code(); });
    loop.advance(179.9);
    EXPECT_FALSE(failed);
    loop.advance(0.1);
    EXPECT_EQ(failed, http::ErrorCode::TimedOut);
    // Clearing the default transport keeps the scripted one out of later tests.
    http::HttpClient::setDefaultTransport(nullptr);
    loop.reset();
}

}  // namespace

namespace {

// The web pages' base: its own setting, else the service's host on the web port; always with a
// final "/" so that page names can follow it.
TEST(ZOTAHttpWebBaseTest, ComesFromItsSettingOrTheServicesHost) {
    struct Case {
        std::optional<std::string> service;
        std::optional<std::string> web;
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, "http://127.0.0.1:8093/"},
        {"http://10.1.2.3:8094/", std::nullopt, "http://10.1.2.3:8093/"},
        {"http://10.1.2.3:8094/", "http://127.0.0.1:40123/", "http://127.0.0.1:40123/"},
        {std::nullopt, "http://pages.example/web", "http://pages.example/web/"},
        {"", "", "http://127.0.0.1:8093/"},
    };
    for (const auto& c : cases) {
        // Both variables are set for one case only and go out of scope at the end of each
        // iteration.
        testsupport::ScopedEnvironmentVariable service("ONDREL_SERVICE_URL", c.service);
        testsupport::ScopedEnvironmentVariable web("ONDREL_WEB_URL", c.web);
        EXPECT_EQ(net::ZOTAHttp::webBaseURL(), c.expected);
    }
}

}  // namespace
