/*
 * Checks that net::describe turns answers and request parameters into log text. An absent answer
 * prints as "(null)", JSON prints compactly, a bare string prints without quotes, and Parameters
 * keep the order they were written in. Values under secret-like keys are masked at any depth, and
 * a value nested deeper than any answer is cut short instead of walked recursively.
 */
#include "net/Describe.h"

#include <gtest/gtest.h>

namespace {

using net::describe;
using net::Json;

TEST(DescribeTest, WritesAnswersAsCompactJsonAndNoAnswerAsNull) {
    EXPECT_EQ(describe(std::optional<Json>()), "(null)");
    EXPECT_EQ(describe(Json::parse(R"({"Code": 1, "Message": "成功"})")),
              R"({"Code":1,"Message":"成功"})");
    EXPECT_EQ(describe(Json("text")), "text");
    net::Parameters parameters;
    parameters["PU_NAME"] = "王";
    parameters["PU_SEX"] = 1;
    EXPECT_EQ(describe(parameters), R"({"PU_NAME":"王","PU_SEX":1})");  // in the order written
}

TEST(DescribeTest, MasksPasswordsTheirDigestsAndPaymentSecretsAtAnyDepth) {
    auto answer = Json::parse(R"({
        "operateResult": {"Code": 1},
        "Br_Customer": {"C_NAME": "王", "C_PASSWORD": "e14fcd72fc01736928c70c08a0328de5",
                        "BR_LOGINRECORD": {"LR_ID": 41}},
        "rows": [{"PU_PASSWORD": 123456}, {"password": {"nested": "abc"}}],
        "newpassword": "n3w", "Password": "x", "pwd": "p", "sign": "c2lnbmF0dXJl",
        "private_key": "k", "appSecret": "s", "SIGN_DATE": "2026-12-12"
    })");
    // Every secret listed below must be absent from the output. Short values such as x, p, k and s
    // are searched with their quotes so they cannot match other text.
    std::string logged = describe(answer);
    for (const char* secret :
         {"e10adc", "123456", "abc", "n3w", "\"x\"", "\"p\"", "c2lnbmF0dXJl", "\"k\"", "\"s\""}) {
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    }
    // A masked key keeps its name and shows six asterisks. Keys that only look like secret names,
    // such as SIGN_DATE beside sign, keep their values.
    for (const char* kept : {"\"C_NAME\":\"王\"", "\"LR_ID\":41", "\"C_PASSWORD\":\"******\"",
                             "\"SIGN_DATE\":\"2026-12-12\"", "\"Code\":1"}) {
        EXPECT_NE(logged.find(kept), std::string::npos) << kept;
    }
    net::Parameters parameters;
    parameters["PU_PHONE"] = "13800138000";
    parameters["PU_PASSWORD"] = "plain";
    // Parameters are masked the same way and keep their insertion order.
    EXPECT_EQ(describe(parameters), R"({"PU_PHONE":"13800138000","PU_PASSWORD":"******"})");
}

TEST(DescribeTest, AValueNestedBeyondAnyAnswerIsCutWithoutRecursing) {
    Json deep = Json::array();
    // This builds 100000 levels of nested arrays. The short marked output shows the writer stopped
    // early instead of following every level.
    for (int i = 0; i < 100000; ++i) {
        Json outer = Json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    std::string logged = describe(deep);
    EXPECT_NE(logged.find("<nested too deeply>"), std::string::npos);
    EXPECT_LT(logged.size(), 1000u);
}

}  // namespace
