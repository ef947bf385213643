#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/ZOTAHttp.h"
#include "support/AppHarness.h"

namespace {

// Answers as deep as a hundred levels still reach the screens; one level more is no answer the
// service gives, and the service client treats it as unreadable rather than build it.
TEST(HostileNestingTest, AnswersDeeperThanAHundredLevelsAreUnreadable) {
    struct Case {
        int depth;
        bool readable;
    };
    for (const Case& c : {Case{100, true}, Case{101, false}}) {
        SCOPED_TRACE(c.depth);
        testsupport::AppHarness harness;
        std::string body = std::string(c.depth, '[') + std::string(c.depth, ']');
        harness.answer("Order/GetAddressList", body);
        harness.answer("Order/AddOftenuseAddress", body);
        int failures = 0;
        std::optional<net::Json> got, posted;
        net::ZOTAHttp::GET_parameters_success_failure(
            "Order/GetAddressList", {}, [&](const std::optional<net::Json>& a) { got = a; },
            [&](const http::Error&) { ++failures; });
        net::ZOTAHttp::POST_parameters_success_failure(
            "Order/AddOftenuseAddress", {}, [&](const std::optional<net::Json>& a) { posted = a; },
            [&](const http::Error&) { ++failures; });
        harness.driver().settle();

        EXPECT_EQ(got.has_value(), c.readable);
        EXPECT_EQ(failures, c.readable ? 0 : 1) << "only the GET fails";
        EXPECT_EQ(posted.has_value(), c.readable);
        if (c.readable) {
            EXPECT_EQ(*got, net::Json::parse(body));
            EXPECT_EQ(*posted, net::Json::parse(body));
        }
    }
}

}  // namespace
