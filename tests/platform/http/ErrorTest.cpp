/*
 * Checks the texts http::Error gives its users. Transport failures have fixed descriptions and
 * carry no status. Bad statuses and unacceptable content types keep the status and build their
 * description from it. The bad-status checks run as one parameterized test, one instance per
 * StatusCase.
 */
#include "http/Error.h"

#include <gtest/gtest.h>

namespace {

using http::Error;
using http::ErrorCode;

TEST(ErrorTest, StandardDescriptionsReadAsAlertsDo) {
    EXPECT_EQ(Error(ErrorCode::TimedOut).description(), "请求超时。");
    EXPECT_EQ(Error(ErrorCode::CannotConnect).description(), "无法连接服务器。");
    EXPECT_EQ(Error(ErrorCode::Cancelled).description(), "已取消");
    // A transport failure such as a timeout has no HTTP status, so status() holds no value.
    EXPECT_FALSE(Error(ErrorCode::TimedOut).status().has_value());
}

struct StatusCase {
    int status;
    std::string description;

    // Names each parameterized instance by its status number, not by gtest's byte dump of the
    // struct.
    friend void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.status; }
};

class ErrorBadStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ErrorBadStatusTest, NamesTheStatusInWordsAndDigits) {
    // badStatus builds the BadStatus code, keeps the status and writes the description from it,
    // all from the number alone.
    Error error = Error::badStatus(GetParam().status);
    EXPECT_EQ(error.code(), ErrorCode::BadStatus);
    // status() is optional; comparing it with an int checks that it holds that exact value.
    EXPECT_EQ(error.status(), GetParam().status);
    EXPECT_EQ(error.description(), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, ErrorBadStatusTest,
    ::testing::Values(StatusCase{500, "请求失败：服务器内部错误 (500)"},
                      StatusCase{404, "请求失败：未找到 (404)"},
                      StatusCase{503, "请求失败：服务不可用 (503)"},
                      StatusCase{302, "请求失败：已找到 (302)"},
                      // Statuses without a phrase of their own are named by their class.
                      StatusCase{418, "请求失败：客户端错误 (418)"},
                      StatusCase{599, "请求失败：服务器错误 (599)"},
                      StatusCase{199, "请求失败：信息 (199)"}));

TEST(ErrorTest, UnacceptableContentTypeNamesTheType) {
    // The status is kept next to the content type, but the description names only the type and not
    // the 200.
    Error error = Error::unacceptableContentType("text/plain", 200);
    EXPECT_EQ(error.code(), ErrorCode::UnacceptableContentType);
    EXPECT_EQ(error.status(), 200);
    EXPECT_EQ(error.description(), "请求失败：不能接受的内容类型：text/plain");
}

}  // namespace
