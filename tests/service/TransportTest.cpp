// How the service answers on the wire, whatever the path: JSON of type "application/json",
// form-encoded POST bodies, paths without regard to case, the envelopes of unknown paths, wrong
// methods, malformed and missing parameters, bounded bodies, the request log and the reset.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "RawConnection.h"
#include "ServiceFixture.h"
#include "service/ApiRouter.h"
#include "service/DemoData.h"

namespace servicetest {
namespace {

using ::testing::HasSubstr;

using TransportTest = ServiceFixture;

TEST_F(TransportTest, AnswersAreJsonOfTheJsonContentType) {
    Answer answer = get("Customer/UserInfo", {{"cId", "1"}});
    EXPECT_EQ(answer.status, 200);
    // The content type must be exactly "application/json", with no charset suffix.
    EXPECT_EQ(answer.contentType, "application/json");
    EXPECT_EQ(answer.json["C_NAME"], "张伟");
}

TEST_F(TransportTest, PathsMatchWithoutRegardToCase) {
    Answer exact = get("Customer/UserInfo", {{"cId", "1"}});
    // The lower-case path must produce the same JSON as the exact-case path.
    Answer lower = get("customer/userinfo", {{"cId", "1"}});
    EXPECT_EQ(lower.status, 200);
    EXPECT_EQ(lower.json, exact.json);
}

TEST_F(TransportTest, UnknownPathsAndWrongMethodsGetAnEnvelopeWithAnErrorStatus) {
    struct Case {
        const char* method;
        const char* path;
        int status;
    };
    // An empty path requests "/" and gets 404; a known path called with the other method gets 405.
    // Both LoginNew and UserInfo show that each path accepts only one method.
    const Case cases[] = {
        {"GET", "Customer/NoSuchPath", 404}, {"POST", "Nothing", 404},           {"GET", "", 404},
        {"GET", "Customer/LoginNew", 405},   {"POST", "Customer/UserInfo", 405},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        Answer answer = std::string(c.method) == "GET" ? get(c.path) : post(c.path);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.contentType, "application/json");
        EXPECT_EQ(answer.json["Code"], 0);
        EXPECT_FALSE(answer.json["Message"].get<std::string>().empty());
    }
}

TEST_F(TransportTest, OtherMethodsGetAnEnvelopeToo) {
    // A PUT is only required to fail with some 4xx or 5xx status, as long as it carries the
    // envelope.
    Answer answer = answerOf(api_->Put("/Customer/UserInfo", "x", "text/plain"));
    EXPECT_GE(answer.status, 400);
    EXPECT_EQ(answer.json["Code"], 0);
}

// Each path refuses a missing or malformed key in the envelope form of its own success, so the
// app finds "Code" and "Message" where it looks for them.
TEST_F(TransportTest, BadParametersAreRefusedInThePathsEnvelopeForm) {
    struct Case {
        const char* method;
        const char* path;
        httplib::Params params;
        // Names the object that holds Code and Message in that path's success answer, for example
        // "operateResult" for WhetherQuit and "PERSONALUSER" for the personal login.
        const char* wrapper;  // "" for the top level
        const char* message;
    };
    // Missing keys get "缺少参数：" and unparseable ones "参数格式不正确："; "1001x", an empty value and "1.0"
    // are all unparseable, so ids must be whole numbers. A well-formed id with no user behind it,
    // such as 99 or -1, gets "用户不存在" instead.
    const Case cases[] = {
        {"GET", "Customer/WhetherQuit", {}, "operateResult", "缺少参数：lrid"},
        {"GET",
         "Customer/WhetherQuit",
         {{"lrid", "1001x"}},
         "operateResult",
         "参数格式不正确：lrid"},
        {"POST",
         "Customer/LoginNew",
         {{"Mobile", kCustomerPhone}},
         "operateResult",
         "缺少参数：Password"},
        {"POST", "PersonalUser/LoginNew", {{"Password", "x"}}, "PERSONALUSER", "缺少参数：Mobile"},
        {"GET", "Customer/UserInfo", {{"cId", ""}}, "", "参数格式不正确：cId"},
        {"GET", "Customer/UserInfo", {{"cId", "99"}}, "", "用户不存在"},
        {"GET", "PersonalUser/UserInfo", {{"puid", "1.0"}}, "", "参数格式不正确：puid"},
        {"GET", "Customer/GetOrderStatisticById", {{"cid", "-1"}}, "", "用户不存在"},
        {"POST", "PersonalUser/SignOut", {{"lrId", "abc"}}, "", "参数格式不正确：lrId"},
        {"GET",
         "Order/CheckVersion",
         {{"appType", "2"}, {"terminalType", "1"}},
         "",
         "缺少参数：version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.message);
        Answer answer =
            std::string(c.method) == "GET" ? get(c.path, c.params) : post(c.path, c.params);
        // Parameter refusals still answer with status 200; only the envelope says the request
        // failed.
        EXPECT_EQ(answer.status, 200);
        nlohmann::json result =
            std::string(c.wrapper).empty() ? answer.json : answer.json[c.wrapper];
        EXPECT_EQ(result["Code"], 0);
        EXPECT_EQ(result["Message"], c.message);
    }
}

TEST_F(TransportTest, FormBodiesAreDecodedWithTheirEscapes) {
    // "+", "&", "=", a blank and Chinese characters all travel percent-escaped in the body.
    const std::string password = "a+b &c=d中文";
    Answer registered =
        post("PersonalUser/Register", {{"PU_PHONE", "13700000009"}, {"PU_PASSWORD", password}});
    ASSERT_EQ(registered.json["Code"], 1) << registered.body;
    // The login digests the same password on the client side, so it succeeds only if registration
    // stored the decoded text unchanged.
    EXPECT_EQ(loginPersonal("13700000009", password)["PERSONALUSER"]["Code"], 1);
}

TEST_F(TransportTest, PostBodiesWithoutTheFormContentTypeCarryNoParameters) {
    // A text/plain body is not read as a form, so lrId counts as missing even though the body
    // spells it out.
    Answer answer = answerOf(api_->Post("/PersonalUser/SignOut", "lrId=1001", "text/plain"));
    EXPECT_EQ(answer.json["Message"], "缺少参数：lrId");
}

// A body larger than the bound is refused from its declared length, before it is read.
TEST_F(TransportTest, OversizedBodiesAreRefused) {
    // Only the headers are sent: Content-Length declares one byte past ApiRouter::kMaxBodyBytes
    // and no body follows. A 413 with the envelope can therefore only come from the declared
    // length.
    std::string answer =
        RawConnection(service_->apiPort())
            .exchange(
                "POST /Customer/SaveFile HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                std::to_string(service::ApiRouter::kMaxBodyBytes + 1) + "\r\n\r\n");
    EXPECT_THAT(answer, ::testing::StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(answer, HasSubstr("\"Code\":0"));
}

TEST_F(TransportTest, TheRequestLogHoldsTheAppsRequestsInOrderButNoHooks) {
    get("Customer/WhetherQuit", {{"lrid", "7"}});
    get("_sms", {{"phone", "13700000000"}});
    post("PersonalUser/SaveFile", {{"PU_ID", "1"}, {"FileData", std::string(1000, 'A')}});
    get("No/Such");

    // Hooks, that is paths starting with "_", are not logged, and neither is this _log read, so
    // three entries remain: WhetherQuit, SaveFile and the unknown No/Such, which is logged even
    // though it was not found.
    nlohmann::json log = get("_log").json;
    ASSERT_EQ(log.size(), 3u) << log.dump();
    EXPECT_EQ(log[0], (nlohmann::json{{"server", "api"},
                                      {"method", "GET"},
                                      {"path", "Customer/WhetherQuit"},
                                      {"params", {{"lrid", "7"}}}}));
    EXPECT_EQ(log[1]["method"], "POST");
    EXPECT_EQ(log[1]["params"]["PU_ID"], "1");
    // A large parameter is logged as a summary that includes its size in bytes, not as its full
    // value.
    EXPECT_THAT(log[1]["params"]["FileData"].get<std::string>(), HasSubstr("(1000 bytes)"));
    EXPECT_EQ(log[2]["path"], "No/Such");

    // After the clear, the log is empty.
    post("_log/clear");
    EXPECT_EQ(get("_log").json, nlohmann::json::array());
}

TEST_F(TransportTest, ResetReturnsToTheDemoData) {
    long long record = enterpriseRecord();
    // Before the reset, three kinds of state are changed: a login record, the enterprise password
    // and a stored SMS code.
    post("Customer/UpdatePassword",
         {{"cId", "1"}, {"password", md5(kDemoPassword)}, {"newpassword", md5("999999")}});
    get("PersonalUser/IdentifyingCode", {{"phone", "13700000001"}});

    EXPECT_EQ(post("_reset").json["Code"], 1);

    // The reset empties the log, drops the login record and the stored code, and restores the demo
    // password. The two entries afterwards come from sessionCode and loginEnterprise; the hooks in
    // between are not logged.
    EXPECT_EQ(get("_log").json, nlohmann::json::array());
    EXPECT_EQ(sessionCode(record), 0);  // the login record is gone
    EXPECT_EQ(get("_sms", {{"phone", "13700000001"}}).json["Code"], 0);
    EXPECT_EQ(loginEnterprise(kCustomerPhone, kDemoPassword)["operateResult"]["Code"], 1);
    nlohmann::json log = get("_log").json;
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]["path"], "Customer/WhetherQuit");
    EXPECT_EQ(log[1]["path"], "Customer/LoginNew");
}

TEST_F(TransportTest, UnknownHooksAreRefused) {
    Answer answer = get("_nothing");
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.json["Code"], 0);
}

TEST_F(TransportTest, ConcurrentLoginsAreAllAnsweredWithTheirOwnRecords) {
    constexpr int kThreads = 8;
    constexpr int kLoginsEach = 10;
    std::vector<std::vector<long long>> records(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread uses its own client, so logins really run in parallel over separate
            // connections.
            httplib::Client client("127.0.0.1", service_->apiPort());
            for (int i = 0; i < kLoginsEach; ++i) {
                auto result = client.Post(
                    "/Customer/LoginNew",
                    httplib::Params{{"Mobile", kCustomerPhone}, {"Password", md5(kDemoPassword)}});
                // A missing or non-JSON answer is skipped, which leaves that thread short and
                // fails the size check; an answer without the id records 0, which the final check
                // rejects.
                auto answer = nlohmann::json::parse(result ? result->body : "", nullptr, false);
                if (answer.is_object()) {
                    nlohmann::json::json_pointer id("/Br_Customer/BR_LOGINRECORD/LR_ID");
                    records[t].push_back(answer.value(id, 0LL));
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::set<long long> distinct;
    for (const auto& ids : records) {
        EXPECT_EQ(ids.size(), static_cast<std::size_t>(kLoginsEach));
        distinct.insert(ids.begin(), ids.end());
    }
    // 8 threads times 10 logins must give 80 distinct record ids, so no two concurrent logins may
    // share an id.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThreads * kLoginsEach));
    EXPECT_EQ(distinct.count(0), 0u);
}

TEST_F(TransportTest, ASecondServiceCannotTakeAPortInUse) {
    service::CarService::Config config;
    config.apiPort = service_->apiPort();
    config.webPort = 0;
    // This second service asks for the port the running service holds, so start() must throw a
    // runtime_error whose message names that port.
    service::CarService second(service::DemoData::load(ONDREL_SERVICE_DEMO_DATA), config);
    try {
        second.start();
        ADD_FAILURE() << "the second service started on a port in use";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(std::to_string(service_->apiPort())));
    }
}

}  // namespace
}  // namespace servicetest
