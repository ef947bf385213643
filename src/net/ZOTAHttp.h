#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "http/Error.h"
#include "http/Request.h"

namespace net {

// A parsed answer of the service.
using Json = nlohmann::json;
// The parameters of a request, in the order the caller wrote them. Values are texts or numbers;
// each travels as its text.
using Parameters = nlohmann::ordered_json;

// The application's one way to the car service: GET and POST to the base URL plus a relative
// path, with JSON answers. Every call is independent and returns at once; exactly one of the
// handlers runs later, on the main thread (an absent handler is simply not called).
class ZOTAHttp {
  public:
    // The parsed answer, or none when there is nothing to hand over (an empty body; for POST also
    // a body that is not JSON).
    using Success = std::function<void(const std::optional<Json>& answer)>;
    using Failure = std::function<void(const http::Error& error)>;
    // Sees a request's path and parameters as the caller built them, before each value becomes
    // its text: the one place where a number still differs from a text holding its digits.
    using SentObserver = std::function<void(const std::string& path, const Parameters& parameters)>;

    static constexpr double kTimeoutSeconds = 180.0;

    ZOTAHttp() = delete;

    // Parameters go into the URL's query. An answer that is not JSON is a failure. A GET that
    // changes something on the service (a cancellation, a deletion...) says so with `effect`: it
    // then reaches the service at most once, as every POST does.
    static void GET_parameters_success_failure(const std::string& path,
                                               const Parameters& parameters, Success success,
                                               Failure failure,
                                               http::Effect effect = http::Effect::Reads);
    // Parameters go into a form-encoded body; the request reaches the service at most once. An
    // answer that is not JSON reaches the success handler as nothing; failures are also logged
    // as "Error: <description>".
    static void POST_parameters_success_failure(const std::string& path,
                                                const Parameters& parameters, Success success,
                                                Failure failure);

    // "http://<host>:8094/": compiled in, and ONDREL_SERVICE_URL overrides it at run time.
    static std::string baseURL();
    // The service's web pages (billing rules, the recharge agreement): ONDREL_WEB_URL when set,
    // else "http://<the service's host>:8093/". Always ends in "/".
    static std::string webBaseURL();

    // For tests that pin down the kinds of the values sent: `observer` sees every request from
    // now on, on the thread that sends it, until another (or none) takes its place.
    static void setSentObserverForTesting(SentObserver observer);
};

}  // namespace net
