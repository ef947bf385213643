#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "http/FormEncoding.h"
#include "http/Request.h"
#include "http/Transport.h"

namespace http {

// A request as a ScriptedTransport saw it, with what tests usually ask about it already taken
// apart: the path, and the parameters of the query followed by those of a form body.
struct RecordedRequest {
    RecordedRequest(RequestId id, Request request);

    RequestId id;
    Request request;
    // The URL's path without the leading "/" and without query or fragment:
    // "http://host:8094/Customer/LoginNew?a=1" has the path "Customer/LoginNew".
    std::string path;
    // Decoded, in the order they were sent.
    Parameters parameters;

    Method method() const { return request.method; }
    const std::string& url() const { return request.url; }
    // The value of the first parameter with that key; none when there is none.
    std::optional<std::string> parameter(std::string_view key) const;
};

}  // namespace http
