#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace http {

enum class ErrorCode {
    // The server could not be reached: refused or unreachable.
    CannotConnect,
    CannotFindHost,
    TimedOut,
    // The connection broke before a whole answer arrived.
    ConnectionLost,
    // The server answered something that is not HTTP.
    BadServerResponse,
    // The server answered with a status the caller does not accept.
    BadStatus,
    // The server answered with a content type the caller does not accept.
    UnacceptableContentType,
    BadUrl,
    Cancelled,
    Other,
};

// Why a request failed, with a description worded for an alert that a person reads.
class Error {
  public:
    // An error with the standard description of its code.
    explicit Error(ErrorCode code);
    Error(ErrorCode code, std::string description, std::optional<int> status = std::nullopt);

    // "Request failed: internal server error (500)".
    static Error badStatus(int status);
    // "Request failed: unacceptable content-type: text/plain".
    static Error unacceptableContentType(std::string_view contentType, int status);

    ErrorCode code() const { return code_; }
    // The HTTP status of the answer, when there was one.
    std::optional<int> status() const { return status_; }
    const std::string& description() const { return description_; }

    // The lower-case phrase that people see for a status: "not found", "internal server error",
    // or the status class ("client error") for a status without a phrase of its own.
    static std::string_view statusPhrase(int status);

  private:
    ErrorCode code_;
    std::optional<int> status_;
    std::string description_;
};

}  // namespace http
