/*
 * Factories build the outcome a ScriptedTransport hands back; withProgress copies an answer and
 * adds (received, expected) pairs to be delivered before it.
 */
#include "http/ScriptedAnswer.h"

namespace http {

ScriptedAnswer ScriptedAnswer::respond(int status, std::string contentType, std::string body) {
    Response response;
    response.status = status;
    if (!contentType.empty()) {
        response.headers.set("Content-Type", std::move(contentType));
    }
    response.body = std::move(body);
    return ScriptedAnswer(Result(std::move(response)));
}

ScriptedAnswer ScriptedAnswer::json(std::string body) {
    return respond(200, "application/json", std::move(body));
}

ScriptedAnswer ScriptedAnswer::fail(Error error) {
    return ScriptedAnswer(Result(std::move(error)));
}

ScriptedAnswer ScriptedAnswer::withProgress(std::vector<double> fractions,
                                            std::int64_t expected) const {
    ScriptedAnswer answer = *this;
    // Only a successful response has a body whose size can stand in; for a failure or a held
    // answer, expected stays -1.
    if (expected < 0 && result_ && result_->isSuccess()) {
        expected = static_cast<std::int64_t>(result_->response()->body.size());
    }
    for (double fraction : fractions) {
        // Received is the fraction of expected, truncated toward zero: with a 1000-byte body,
        // {0.1, 0.5, 1.0} gives (100, 1000), (500, 1000), (1000, 1000).
        answer.progress_.emplace_back(static_cast<std::int64_t>(fraction * expected), expected);
    }
    return answer;
}

ScriptedAnswer ScriptedAnswer::hold() {
    return ScriptedAnswer(std::nullopt);
}

}  // namespace http
