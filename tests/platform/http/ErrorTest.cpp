#include "http/Error.h"

#include <gtest/gtest.h>

namespace {

using http::Error;
using http::ErrorCode;

TEST(ErrorTest, StandardDescriptionsReadAsAlertsDo) {
    EXPECT_EQ(Error(ErrorCode::TimedOut).description(), "The request timed out.");
    EXPECT_EQ(Error(ErrorCode::CannotConnect).description(), "Could not connect to the server.");
    EXPECT_EQ(Error(ErrorCode::Cancelled).description(), "cancelled");
    EXPECT_FALSE(Error(ErrorCode::TimedOut).status().has_value());
}

struct StatusCase {
    int status;
    std::string description;

    friend void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.status; }
};

class ErrorBadStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ErrorBadStatusTest, NamesTheStatusInWordsAndDigits) {
    Error error = Error::badStatus(GetParam().status);
    EXPECT_EQ(error.code(), ErrorCode::BadStatus);
    EXPECT_EQ(error.status(), GetParam().status);
    EXPECT_EQ(error.description(), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, ErrorBadStatusTest,
    ::testing::Values(StatusCase{500, "Request failed: internal server error (500)"},
                      StatusCase{404, "Request failed: not found (404)"},
                      StatusCase{503, "Request failed: service unavailable (503)"},
                      StatusCase{302, "Request failed: found (302)"},
                      // Statuses without a phrase of their own are named by their class.
                      StatusCase{418, "Request failed: client error (418)"},
                      StatusCase{599, "Request failed: server error (599)"},
                      StatusCase{199, "Request failed: informational (199)"}));

TEST(ErrorTest, UnacceptableContentTypeNamesTheType) {
    Error error = Error::unacceptableContentType("text/plain", 200);
    EXPECT_EQ(error.code(), ErrorCode::UnacceptableContentType);
    EXPECT_EQ(error.status(), 200);
    EXPECT_EQ(error.description(), "Request failed: unacceptable content-type: text/plain");
}

}  // namespace
