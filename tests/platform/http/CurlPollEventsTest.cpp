#include "http/CurlPollEvents.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "foundation/FdWatch.h"

namespace {

using foundation::FdWatch;

// Each of curl's socket actions is watched for what it asks, and no more: a watch left on a
// socket curl waits for nothing on (a writable one, above all) would fire on every turn of the
// run loop.
TEST(CurlPollEventsTest, EachActionIsWatchedForWhatItAsks) {
    const struct {
        int action;
        unsigned watched;
    } cases[] = {
        {CURL_POLL_NONE, 0},
        {CURL_POLL_IN, FdWatch::Readable},
        {CURL_POLL_OUT, FdWatch::Writable},
        {CURL_POLL_INOUT, FdWatch::Readable | FdWatch::Writable},
        {CURL_POLL_REMOVE, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(http::watchedEvents(c.action), c.watched) << "action " << c.action;
    }
}

}  // namespace
