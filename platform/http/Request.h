#pragma once

#include <string>
#include <string_view>

#include "http/FormEncoding.h"
#include "http/Headers.h"

namespace http {

enum class Method { Get, Post };

std::string_view methodName(Method method);

// One HTTP request as the application describes it. The URL is taken as it is: callers build it
// (and escape what needs escaping) themselves.
struct Request {
    static constexpr double defaultTimeoutSeconds = 60.0;

    Method method = Method::Get;
    std::string url;
    Headers headers;
    std::string body;
    // How long the request may take in all before it fails with TimedOut. A value that is not
    // a positive finite number means the default.
    double timeoutSeconds = defaultTimeoutSeconds;

    // A GET with the parameters in the URL's query.
    static Request get(std::string url, const Parameters& query);
    // A POST with the parameters as a form body.
    static Request postForm(std::string url, const Parameters& form);

    double effectiveTimeoutSeconds() const;
};

}  // namespace http
