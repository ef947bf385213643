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

// Why a request failed, with a description worded for an alert that a person reads, in the
// language of the device (Chinese), as the phone words its own network errors.
class Error {
  public:
    // An error with the standard description of its code.
    explicit Error(ErrorCode code);
    Error(ErrorCode code, std::string description, std::optional<int> status = std::nullopt);

    // "请求失败：服务器内部错误 (500)".
    static Error badStatus(int status);
    // "请求失败：不能接受的内容类型：text/plain".
    static Error unacceptableContentType(std::string_view contentType, int status);

    ErrorCode code() const { return code_; }
    // The HTTP status of the answer, when there was one.
    std::optional<int> status() const { return status_; }
    const std::string& description() const { return description_; }

    // The phrase that people see for a status: "未找到", "服务器内部错误", or the status class
    // ("客户端错误") for a status without a phrase of its own.
    static std::string_view statusPhrase(int status);

  private:
    ErrorCode code_;
    std::optional<int> status_;
    std::string description_;
};

}  // namespace http
