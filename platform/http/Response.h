#pragma once

#include <string>

#include "http/Headers.h"

namespace http {

// What the server answered: any status, including errors; judging it is the caller's business.
struct Response {
    int status = 0;
    Headers headers;
    std::string body;

    // The media type of the Content-Type header in lower case, without parameters
    // ("Text/HTML; charset=utf-8" reads "text/html"); empty when the header is missing.
    std::string contentType() const;
    bool hasSuccessStatus() const { return status >= 200 && status <= 299; }
};

}  // namespace http
