#pragma once

#include <optional>
#include <string>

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

    // The outcome to deliver; none for a held request.
    const std::optional<Result>& result() const { return result_; }

  private:
    explicit ScriptedAnswer(std::optional<Result> result) : result_(std::move(result)) {}

    std::optional<Result> result_;
};

}  // namespace http
