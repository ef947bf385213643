#pragma once

#include <variant>

#include "http/Error.h"
#include "http/Response.h"

namespace http {

// The outcome of a request: the server's answer (whatever its status) or the reason there is none.
class Result {
  public:
    Result(Response response) : value_(std::move(response)) {}
    Result(Error error) : value_(std::move(error)) {}

    bool isSuccess() const { return std::holds_alternative<Response>(value_); }
    // The answer, or null when the request failed.
    const Response* response() const { return std::get_if<Response>(&value_); }
    // The failure, or null when there is an answer.
    const Error* error() const { return std::get_if<Error>(&value_); }

  private:
    std::variant<Response, Error> value_;
};

}  // namespace http
