#include "http/CurlPollEvents.h"

#include <curl/curl.h>

#include "foundation/FdWatch.h"

namespace http {

unsigned watchedEvents(int action) {
    switch (action) {
        case CURL_POLL_IN:
            return foundation::FdWatch::Readable;
        case CURL_POLL_OUT:
            return foundation::FdWatch::Writable;
        case CURL_POLL_INOUT:
            return foundation::FdWatch::Readable | foundation::FdWatch::Writable;
        // CURL_POLL_NONE, CURL_POLL_REMOVE, and any action of a later curl that this code does
        // not know: nothing to wait for.
        default:
            return 0;
    }
}

int curlSelectEvents(unsigned ready) {
    int events = 0;
    if ((ready & foundation::FdWatch::Readable) != 0) {
        events |= CURL_CSELECT_IN;
    }
    if ((ready & foundation::FdWatch::Writable) != 0) {
        events |= CURL_CSELECT_OUT;
    }
    if ((ready & foundation::FdWatch::Failed) != 0) {
        events |= CURL_CSELECT_ERR;
    }
    return events;
}

}  // namespace http
