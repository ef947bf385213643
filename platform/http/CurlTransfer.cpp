#include "http/CurlTransfer.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace http {

namespace {

bool hasHttpScheme(std::string_view url) {
    auto startsWith = [&](std::string_view scheme) {
        return url.size() >= scheme.size() &&
               Headers::namesEqual(url.substr(0, scheme.size()), scheme);
    };
    return startsWith("http://") || startsWith("https://");
}

// A kept connection is reused only while it has been idle less than a second (curl counts whole
// seconds, and reuses a connection idle for no more than this many). Servers close idle
// connections after a few seconds at the least (the stand-in after 2); one reused as the server
// closes it costs a reading request a resend on a new connection (see shouldResend), one opened
// afresh only a connect.
constexpr long kMaxIdleWholeSeconds = 0;

// curl takes the timeout in milliseconds as a long; a longer one is held at the largest it can
// take, since converting a double beyond a long's range is undefined.
long timeoutMilliseconds(double seconds) {
    double milliseconds = std::ceil(seconds * 1000);
    constexpr auto longest = std::numeric_limits<long>::max();
    return milliseconds < static_cast<double>(longest) ? static_cast<long>(milliseconds) : longest;
}

}  // namespace

CurlTransfer::CurlTransfer(RequestId id, Request request, Transport::Completion completion,
                           Transport::Progress progress, CurlEasyHandle handle)
    : id_(id),
      request_(std::move(request)),
      completion_(std::move(completion)),
      progress_(std::move(progress)),
      easy_(std::move(handle)) {
    configured_ = configure();
}

CurlTransfer::~CurlTransfer() = default;

CurlTransfer* CurlTransfer::from(CURL* handle) {
    char* self = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
    return reinterpret_cast<CurlTransfer*>(self);
}

CURLcode CurlTransfer::configure() {
    CURL* easy = easy_.get();
    if (easy == nullptr) {
        return CURLE_FAILED_INIT;
    }
    auto timeoutMs = timeoutMilliseconds(request_.effectiveTimeoutSeconds());
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) {
            code = curl_easy_setopt(easy, option, value);
        }
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Signals cannot be used for timeouts in a threaded program.
    set(CURLOPT_NOSIGNAL, 1L);
    // The client enforces the timeout on the run loop's clock; curl's own is the backstop for a
    // client whose run loop does not turn.
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    // A redirect is an answer of its own for the caller to judge.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_MAXAGE_CONN, kMaxIdleWholeSeconds);
    // When a connection it reused dies before a byte of the answer, libcurl sends the request
    // again on a new one, whatever its method, and no option turns that off. The server may have
    // carried the request out before the connection died, so a request that changes something
    // never goes out on a kept connection: libcurl resends only on those.
    if (request_.effect == Effect::Changes) {
        set(CURLOPT_FRESH_CONNECT, 1L);
    }
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::appendBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    if (code != CURLE_OK) {
        return code;
    }
    code = configureMethod();
    if (code == CURLE_OK) {
        code = configureProgress();
    }
    return code == CURLE_OK ? configureHeaders() : code;
}

CURLcode CurlTransfer::configureProgress() {
    if (!progress_) {
        return CURLE_OK;
    }
    CURL* easy = easy_.get();
    CURLcode code = curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::reportProgress);
    if (code == CURLE_OK) {
        code = curl_easy_setopt(easy, CURLOPT_XFERINFODATA, static_cast<void*>(this));
    }
    return code == CURLE_OK ? curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L) : code;
}

int CurlTransfer::reportProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded,
                                 curl_off_t, curl_off_t) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    // curl says 0 for a total it does not know yet (no Content-Length).
    curl_off_t expected = downloadTotal > 0 ? downloadTotal : -1;
    if (downloaded != transfer->reportedReceived_ || expected != transfer->reportedExpected_) {
        transfer->reportedReceived_ = downloaded;
        transfer->reportedExpected_ = expected;
        transfer->progress_(downloaded, expected);
    }
    return 0;
}

CURLcode CurlTransfer::configureMethod() {
    CURL* easy = easy_.get();
    if (request_.method == Method::Get) {
        return curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    CURLcode code = curl_easy_setopt(easy, CURLOPT_POST, 1L);
    if (code == CURLE_OK) {
        code = curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                static_cast<curl_off_t>(request_.body.size()));
    }
    if (code == CURLE_OK) {
        code = curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.data());
    }
    return code;
}

CURLcode CurlTransfer::configureHeaders() {
    // An empty "Expect:" keeps curl from waiting for "100 Continue" before sending larger bodies.
    if (!appendHeaderLine("Expect:")) {
        return CURLE_OUT_OF_MEMORY;
    }
    for (const auto& [name, value] : request_.headers.fields()) {
        // "Name;" is curl's way of sending a header with an empty value.
        if (!appendHeaderLine(value.empty() ? name + ";" : name + ": " + value)) {
            return CURLE_OUT_OF_MEMORY;
        }
    }
    return curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headerList_.get());
}

bool CurlTransfer::appendHeaderLine(const std::string& line) {
    curl_slist* head = curl_slist_append(headerList_.get(), line.c_str());
    if (head == nullptr) {
        return false;
    }
    // Appending returns the same head, except for the first line.
    static_cast<void>(headerList_.release());
    headerList_.reset(head);
    return true;
}

std::size_t CurlTransfer::appendBody(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->body_.append(data, size * count);
    return size * count;
}

Result CurlTransfer::result(CURLcode code) {
    if (code != CURLE_OK) {
        return error(code);
    }
    return response();
}

Response CurlTransfer::response() {
    CURL* easy = easy_.get();
    Response response;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(body_);
    // Headers of the last response only: interim "100 Continue" answers are not the server's
    // answer.
    for (curl_header* header = curl_easy_nextheader(easy, CURLH_HEADER, -1, nullptr);
         header != nullptr; header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header)) {
        response.headers.add(header->name, header->value);
    }
    return response;
}

Error CurlTransfer::error(CURLcode code) const {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return Error(ErrorCode::CannotConnect);
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return Error(ErrorCode::CannotFindHost);
        case CURLE_OPERATION_TIMEDOUT:
            return Error(ErrorCode::TimedOut);
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
            return Error(ErrorCode::ConnectionLost);
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
            return Error(ErrorCode::BadServerResponse);
        case CURLE_UNSUPPORTED_PROTOCOL:
            // With an http URL this means the server's answer was not HTTP (curl refuses HTTP/0.9).
            return Error(hasHttpScheme(request_.url) ? ErrorCode::BadServerResponse
                                                     : ErrorCode::BadUrl);
        case CURLE_URL_MALFORMAT:
            return Error(ErrorCode::BadUrl);
        default:
            return Error(ErrorCode::Other, curl_easy_strerror(code));
    }
}

bool CurlTransfer::shouldResend(CURLcode code) const {
    // Most often a server closes a kept connection between requests, as its idle timeout runs out
    // just when a request goes out on it, without reading it. But a server, or a proxy in front
    // of it, may also have read the request and carried it out before the connection died, and
    // nothing on this side tells the two apart. So only a request that reads is sent again.
    // libcurl resends many of these itself; the ones it reports instead (an error polled on the
    // socket, its own resends given up) are sent again here, once.
    if (resent_ || request_.effect != Effect::Reads ||
        (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING)) {
        return false;
    }
    CURL* easy = easy_.get();
    long connectionsOpened = -1;
    long headerBytes = -1;
    curl_off_t bodyBytes = -1;
    curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connectionsOpened);
    curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headerBytes);
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &bodyBytes);
    // No connection opened for this transfer: it went out on a kept one.
    return connectionsOpened == 0 && headerBytes == 0 && bodyBytes == 0;
}

CURLcode CurlTransfer::prepareResend() {
    resent_ = true;
    body_.clear();
    return curl_easy_setopt(easy_.get(), CURLOPT_FRESH_CONNECT, 1L);
}

void CurlTransfer::complete(Result result) {
    if (auto completion = std::exchange(completion_, nullptr)) {
        completion(std::move(result));
    }
}

}  // namespace http
