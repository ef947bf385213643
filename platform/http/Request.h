#pragma once

#include <string>
#include <string_view>

#include "http/FormEncoding.h"
#include "http/Headers.h"

namespace http {

enum class Method { Get, Post };

std::string_view methodName(Method method);

// What carrying a request out does on the server.
enum class Effect {
    // Only reads: sent twice, it does no harm.
    Reads,
    // Changes something (an order, a payment, a cancellation...): it reaches the server at most
    // once. A connection that dies before the answer fails it, as the server may have carried it
    // out already.
    Changes,
};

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
    // A GET reads unless its sender says otherwise; a POST always changes.
    Effect effect = Effect::Reads;

    // A GET with the parameters in the URL's query.
    static Request get(std::string url, const Parameters& query, Effect effect = Effect::Reads);
    // A POST with the parameters as a form body.
    static Request postForm(std::string url, const Parameters& form);

    double effectiveTimeoutSeconds() const;
};

}  // namespace http
