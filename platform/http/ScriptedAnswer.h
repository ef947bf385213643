#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "http/Result.h"

namespace http {

// What a ScriptedTransport does with one request: answer it, fail it, or hold it unanswered.
class ScriptedAnswer {
  public:
    // An answer with that status, Content-Type (none when empty) and body.
    static ScriptedAnswer respond(int status, std::string contentType, std::string body);
    // A 200 answer of type "application/json".
    static ScriptedAnswer json(std::string body);
    static ScriptedAnswer fail(Error error);
    // Never answers: the request stays open until it is cancelled, as with a server that hangs.
    static ScriptedAnswer hold();

    // The same answer, preceded by progress reports at these fractions of `expected` bytes (for
    // an answer with a body, -1 means the body's size), as a download reports them:
    //   ScriptedAnswer::respond(200, "", file).withProgress({0.1, 0.5, 1.0})
    ScriptedAnswer withProgress(std::vector<double> fractions, std::int64_t expected = -1) const;

    // The outcome to deliver; none for a held request.
    const std::optional<Result>& result() const { return result_; }
    // The progress reports (received, expected) to deliver before the outcome.
    const std::vector<std::pair<std::int64_t, std::int64_t>>& progress() const { return progress_; }

  private:
    explicit ScriptedAnswer(std::optional<Result> result) : result_(std::move(result)) {}

    std::optional<Result> result_;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress_;
};

}  // namespace http
