/*
 * Builds requests for the two methods and resolves the timeout actually used; postForm always
 * marks its request as Changes and sets the form Content-Type that RecordedRequest checks for.
 */
#include "http/Request.h"

#include <cmath>

namespace http {

std::string_view methodName(Method method) {
    switch (method) {
        case Method::Get:
            return "GET";
        case Method::Post:
            return "POST";
    }
    // Reached only for a value outside the enum, which falls back to "GET".
    return "GET";
}

Request Request::get(std::string url, const Parameters& query, Effect effect) {
    Request request;
    request.url = FormEncoding::appendingQuery(std::move(url), query);
    request.effect = effect;
    return request;
}

Request Request::postForm(std::string url, const Parameters& form) {
    Request request;
    request.method = Method::Post;
    request.effect = Effect::Changes;
    request.url = std::move(url);
    request.headers.set("Content-Type", std::string(FormEncoding::contentType));
    request.body = FormEncoding::encode(form);
    return request;
}

double Request::effectiveTimeoutSeconds() const {
    // NaN, infinities, zero and negative values all fall back to the 60-second default.
    return std::isfinite(timeoutSeconds) && timeoutSeconds > 0 ? timeoutSeconds
                                                               : defaultTimeoutSeconds;
}

}  // namespace http
