#include "http/Error.h"

#include <array>
#include <utility>

namespace http {

namespace {

std::string_view standardDescription(ErrorCode code) {
    switch (code) {
        case ErrorCode::CannotConnect:
            return "Could not connect to the server.";
        case ErrorCode::CannotFindHost:
            return "A server with the specified hostname could not be found.";
        case ErrorCode::TimedOut:
            return "The request timed out.";
        case ErrorCode::ConnectionLost:
            return "The network connection was lost.";
        case ErrorCode::BadServerResponse:
            return "The server returned an invalid response.";
        case ErrorCode::BadStatus:
            return "Request failed.";
        case ErrorCode::UnacceptableContentType:
            return "Request failed: unacceptable content-type.";
        case ErrorCode::BadUrl:
            return "unsupported URL";
        case ErrorCode::Cancelled:
            return "cancelled";
        case ErrorCode::Other:
            break;
    }
    return "An unknown error occurred.";
}

constexpr std::array<std::pair<int, std::string_view>, 38> statusPhrases{{
    {100, "continue"},
    {101, "switching protocols"},
    {200, "no error"},
    {201, "created"},
    {202, "accepted"},
    {203, "non-authoritative information"},
    {204, "no content"},
    {205, "reset content"},
    {206, "partial content"},
    {300, "multiple choices"},
    {301, "moved permanently"},
    {302, "found"},
    {303, "see other"},
    {304, "not modified"},
    {305, "needs proxy"},
    {307, "redirected"},
    {400, "bad request"},
    {401, "unauthorized"},
    {402, "payment required"},
    {403, "forbidden"},
    {404, "not found"},
    {405, "method not allowed"},
    {406, "unacceptable"},
    {407, "proxy authentication required"},
    {408, "request timed out"},
    {409, "conflict"},
    {410, "no longer exists"},
    {411, "length required"},
    {412, "precondition failed"},
    {413, "request too large"},
    {414, "requested URL too long"},
    {415, "unsupported media type"},
    {500, "internal server error"},
    {501, "unimplemented"},
    {502, "bad gateway"},
    {503, "service unavailable"},
    {504, "gateway timed out"},
    {505, "unsupported version"},
}};

}  // namespace

Error::Error(ErrorCode code) : Error(code, std::string(standardDescription(code))) {}

Error::Error(ErrorCode code, std::string description, std::optional<int> status)
    : code_(code), status_(status), description_(std::move(description)) {}

Error Error::badStatus(int status) {
    std::string description = "Request failed: " + std::string(statusPhrase(status)) + " (" +
                              std::to_string(status) + ")";
    return Error(ErrorCode::BadStatus, std::move(description), status);
}

Error Error::unacceptableContentType(std::string_view contentType, int status) {
    return Error(ErrorCode::UnacceptableContentType,
                 "Request failed: unacceptable content-type: " + std::string(contentType), status);
}

std::string_view Error::statusPhrase(int status) {
    for (const auto& [known, phrase] : statusPhrases) {
        if (known == status) {
            return phrase;
        }
    }
    switch (status / 100) {
        case 1:
            return "informational";
        case 2:
            return "success";
        case 3:
            return "redirected";
        case 4:
            return "client error";
    }
    return "server error";
}

}  // namespace http
