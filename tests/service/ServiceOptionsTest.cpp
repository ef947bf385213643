// The command line of ondrel-service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "service/ServiceOptions.h"

namespace {

using service::ServiceOptions;
using ::testing::HasSubstr;

TEST(ServiceOptionsTest, DefaultsServeTheDemoDataOnTheServicePorts) {
    // The second argument is the data path used when --data is absent; with no arguments the API
    // port is 8094, the web port 8093 and no SMS code is fixed, so codes are random.
    ServiceOptions options = ServiceOptions::parse({}, "/demo.json");
    EXPECT_EQ(options.config.apiPort, 8094);
    EXPECT_EQ(options.config.webPort, 8093);
    EXPECT_FALSE(options.config.smsCode.has_value());
    EXPECT_EQ(options.dataPath, "/demo.json");
    EXPECT_FALSE(options.printPorts);
    EXPECT_FALSE(options.help);
    // The demo's dispatch takes a moment; orders move only when asked to.
    EXPECT_EQ(options.config.dispatchDelay, std::chrono::seconds(3));
    EXPECT_EQ(options.config.orderStepSeconds, 0);
    EXPECT_TRUE(options.config.refusedPaths.empty());
}

TEST(ServiceOptionsTest, EveryOptionIsRead) {
    // Port 0 is accepted, which is what the fixture uses to let the system pick a port.
    ServiceOptions options =
        ServiceOptions::parse({"--api-port", "0", "--web-port", "9000", "--data", "other.json",
                               "--sms-code", "123456", "--print-ports"},
                              "/demo.json");
    EXPECT_EQ(options.config.apiPort, 0);
    EXPECT_EQ(options.config.webPort, 9000);
    EXPECT_EQ(options.dataPath, "other.json");
    EXPECT_EQ(options.config.smsCode, 123456);
    EXPECT_TRUE(options.printPorts);
    EXPECT_TRUE(ServiceOptions::parse({"--help"}, "").help);

    ServiceOptions orders =
        ServiceOptions::parse({"--dispatch-delay", "0", "--order-progress", "15"}, "/demo.json");
    EXPECT_EQ(orders.config.dispatchDelay, std::chrono::seconds(0));
    EXPECT_EQ(orders.config.orderStepSeconds, 15);

    // --refuse can be repeated; counts are kept per path, and a repeated path keeps the count
    // given last, 2 here, instead of adding the counts.
    ServiceOptions refusals = ServiceOptions::parse(
        {"--refuse", "PersonalOrder/GetVehcLevelList:1", "--refuse", "Order/GetIdByCityName:3",
         "--refuse", "PersonalOrder/GetVehcLevelList:2"},
        "/demo.json");
    // The paths are kept exactly as written; the refused-path tests show that matching happens
    // later without regard to case or a leading "/".
    EXPECT_EQ(refusals.config.refusedPaths,
              (std::map<std::string, int>{{"PersonalOrder/GetVehcLevelList", 2},
                                          {"Order/GetIdByCityName", 3}}));
}

TEST(ServiceOptionsTest, WhatItDoesNotUnderstandIsExplained) {
    struct Case {
        std::vector<std::string> arguments;
        const char* explanation;
    };
    // The limits implied by these cases: ports from 0 to 65535, whole digits only; SMS codes of
    // exactly six digits with no leading zero, so 100000 through 999999; delays in whole seconds
    // from 0 to 3600; --refuse as PATH:COUNT with a non-empty path and a count from 1 to 1000; and
    // every option taking a value refuses to be the last argument.
    const Case cases[] = {
        {{"--port", "1"}, "unknown option \"--port\""},
        {{"--api-port"}, "--api-port needs a value"},
        {{"--api-port", "65536"}, "port from 0 to 65535"},
        {{"--web-port", "-1"}, "port from 0 to 65535"},
        {{"--web-port", "80a"}, "port from 0 to 65535"},
        {{"--sms-code", "12345"}, "six digits"},
        {{"--sms-code", "012345"}, "six digits"},
        {{"--sms-code", "1234567"}, "six digits"},
        {{"--dispatch-delay", "1.5"}, "whole seconds from 0 to 3600"},
        {{"--order-progress", "-5"}, "whole seconds from 0 to 3600"},
        {{"--order-progress"}, "--order-progress needs a value"},
        {{"--refuse", "PersonalOrder/GetVehcLevelList"}, "PATH:COUNT"},
        {{"--refuse", ":1"}, "PATH:COUNT"},
        {{"--refuse", "PersonalOrder/GetVehcLevelList:0"}, "count from 1 to 1000"},
        {{"--refuse", "PersonalOrder/GetVehcLevelList:1001"}, "count from 1 to 1000"},
        {{"--refuse", "PersonalOrder/GetVehcLevelList:x"}, "PATH:COUNT"},
        {{"--refuse"}, "--refuse needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.explanation);
        // Only std::invalid_argument is caught, so any other exception type fails the test, as
        // does an accepted case.
        try {
            ServiceOptions::parse(c.arguments, "/demo.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.explanation));
        }
    }
}

}  // namespace
