/*
 * Connects an httplib server to the service's handlers and wraps every answer, including httplib's
 * own errors, in a JSON envelope. Each request passes through receive, which tries in order: exact
 * platform paths (logged as "pay"), test hooks under "/_", file folders for GET, and then the
 * case-insensitive route table. Handlers run under the shared state mutex. A Refusal becomes an
 * HTTP 200 envelope carrying its code; any other exception becomes a 500. Routes can be held back
 * until releaseDelays or refused through refused_, and the route, hook and file maps are read
 * without a lock, so they are filled before serving.
 */
#include "service/ApiRouter.h"

#include <algorithm>
#include <cctype>

#include "service/Refusal.h"

namespace service {

namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kWrongMethod = 405;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;
constexpr int kUnavailable = 503;

// Applied both when a route is added and when it is looked up, so "order/getaddresslist" finds
// "Order/GetAddressList".
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// request.path keeps its leading slash, so hooks and platform paths are registered with it.
std::string hookKey(const std::string& method, const std::string& path) {
    return method + " " + path;
}

// The message of an HTTP error that httplib answers on its own, before any route runs.
std::string messageOfStatus(int status) {
    // 400 and 405 both fall to the default message.
    switch (status) {
        case kNotFound:
            return "接口不存在";
        case kTooLarge:
            return "请求内容过大";
        default:
            return "请求无效";
    }
}

}  // namespace

ApiRouter::ApiRouter(httplib::Server& server, RequestLog& log, std::mutex& stateMutex)
    : log_(log), stateMutex_(stateMutex) {
    // This limit covers httplib's own reading; readBody applies the same limit to POST bodies.
    server.set_payload_max_length(kMaxBodyBytes);
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        receive("GET", request, std::string(), response);
    });
    // POST routes read the body themselves: httplib's built-in form parsing refuses bodies above
    // 8 KB, less than an avatar upload.
    server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
        std::string body;
        // 0 means the whole body was read; otherwise it is the HTTP status to answer.
        int failure = readBody(request, reader, body);
        if (failure != 0) {
            sendJson(response, failure, Envelope::result(0, messageOfStatus(failure)));
            return;
        }
        receive("POST", request, body, response);
    });
    // Errors that httplib answers on its own (an unknown method, an oversized Content-Length) get
    // an envelope too.
    httplib::Server::HandlerWithResponse errorHandler = [](const httplib::Request&,
                                                           httplib::Response& response) {
        // A non-empty body means a route has already answered, so its envelope is kept.
        if (!response.body.empty()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        sendJson(response, response.status, Envelope::result(0, messageOfStatus(response.status)));
        return httplib::Server::HandlerResponse::Handled;
    };
    server.set_error_handler(std::move(errorHandler));
}

void ApiRouter::get(const std::string& path, EnvelopeForm form, Handler handler) {
    add(path, Route{"GET", form, std::move(handler)});
}

void ApiRouter::post(const std::string& path, EnvelopeForm form, Handler handler) {
    add(path, Route{"POST", form, std::move(handler)});
}

void ApiRouter::getAfterDelay(const std::string& path, EnvelopeForm form,
                              std::chrono::milliseconds delay, Handler handler) {
    add(path, Route{"GET", form, std::move(handler), delay});
}

// The lock is released before notifying. released_ is never reset, so every later delayed route
// runs without waiting.
void ApiRouter::releaseDelays() {
    {
        std::scoped_lock lock(delayMutex_);
        released_ = true;
    }
    delaysReleased_.notify_all();
}

void ApiRouter::hook(const std::string& method, const std::string& path, Handler handler) {
    // Registering the same method and path again replaces the earlier handler.
    hooks_[hookKey(method, path)] = std::move(handler);
}

void ApiRouter::platform(const std::string& method, const std::string& path, Handler handler) {
    platformPaths_[hookKey(method, path)] = std::move(handler);
}

void ApiRouter::files(const std::string& folder, const std::string& contentType,
                      FileLookup lookup) {
    files_.push_back(FileRoute{folder, contentType, std::move(lookup)});
}

void ApiRouter::sendJson(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    // Texts that arrived as invalid UTF-8 are answered with replacement characters, not an error.
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                         "application/json");
}

void ApiRouter::add(const std::string& path, Route route) {
    // Paths that differ only in case share one entry, and the later route replaces the earlier
    // one.
    routes_[lowerCase(path)] = std::move(route);
}

void ApiRouter::waitFor(std::chrono::milliseconds delay) {
    // A zero delay skips the mutex entirely.
    if (delay.count() <= 0) {
        return;
    }
    std::unique_lock lock(delayMutex_);
    // Returns at the deadline or on release, whichever comes first; the predicate guards against
    // spurious wakeups.
    delaysReleased_.wait_for(lock, delay, [this] { return released_; });
}

void ApiRouter::receive(const std::string& method, const httplib::Request& request,
                        const std::string& body, httplib::Response& response) {
    RequestParams params = RequestParams::of(request, body);
    // Platform paths match exactly and case-sensitively, and they are checked before the hook
    // prefix.
    auto platformPath = platformPaths_.find(hookKey(method, request.path));
    if (platformPath != platformPaths_.end()) {
        log_.record("pay", method, request.path.substr(1), params.values());
        run(platformPath->second, EnvelopeForm::TopLevel, params, response);
        return;
    }
    // Hook paths never reach the files or routes and are not logged.
    if (request.path.rfind("/_", 0) == 0) {
        answerHook(method, request, params, response);
        return;
    }
    // The leading slash is dropped: "/Order/DeleteAddress" becomes "Order/DeleteAddress".
    std::string path = request.path.empty() ? std::string() : request.path.substr(1);
    log_.record("api", method, path, params.values());
    // The first folder whose prefix matches answers the request, even with a 404, so that path
    // never reaches the route table.
    if (method == "GET" && answerFile(path, response)) {
        return;
    }
    answerRoute(method, path, params, response);
}

void ApiRouter::answerHook(const std::string& method, const httplib::Request& request,
                           const RequestParams& params, httplib::Response& response) {
    auto hook = hooks_.find(hookKey(method, request.path));
    if (hook == hooks_.end()) {
        sendJson(response, kNotFound, Envelope::result(0, "测试接口不存在：" + request.path));
        return;
    }
    run(hook->second, EnvelopeForm::TopLevel, params, response);
}

bool ApiRouter::answerFile(const std::string& path, httplib::Response& response) {
    for (const auto& route : files_) {
        if (path.rfind(route.folder, 0) != 0) {
            continue;
        }
        std::optional<std::string> bytes;
        {
            // The lookup runs under the state mutex, as route handlers do.
            std::scoped_lock lock(stateMutex_);
            bytes = route.lookup(path);
        }
        if (!bytes) {
            sendJson(response, kNotFound, Envelope::result(0, "文件不存在：" + path));
        } else {
            response.status = kOk;
            response.set_content(*bytes, route.contentType.c_str());
        }
        return true;
    }
    return false;
}

void ApiRouter::answerRoute(const std::string& method, const std::string& path,
                            const RequestParams& params, httplib::Response& response) {
    auto route = routes_.find(lowerCase(path));
    if (route == routes_.end()) {
        sendJson(response, kNotFound, Envelope::result(0, "接口不存在：" + path));
    } else if (route->second.method != method) {
        sendJson(response, kWrongMethod,
                 Envelope::result(0, "请求方式不正确：" + path + " 需要 " + route->second.method));
    } else if (refused_.takeRefusal(path)) {
        sendJson(response, kUnavailable, Envelope::wrap(route->second.form, 0, "服务暂不可用"));
    } else {
        // The delay passes before the state mutex is taken, so it holds up no other request.
        waitFor(route->second.delay);
        run(route->second.handler, route->second.form, params, response);
    }
}

void ApiRouter::run(const Handler& handler, EnvelopeForm form, const RequestParams& params,
                    httplib::Response& response) {
    try {
        // The lock lives inside the try, so it is released before either catch sends its answer.
        std::scoped_lock lock(stateMutex_);
        sendJson(response, kOk, handler(params));
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer: HTTP 200 with the refusal's code and text.
        sendJson(response, kOk, Envelope::wrap(form, refusal.code(), refusal.what()));
    } catch (const std::exception& error) {
        // Only a fault of the stand-in itself (or of its demo data) gets here.
        sendJson(response, kServerError,
                 Envelope::wrap(form, 0, std::string("服务器内部错误：") + error.what()));
    }
}

int ApiRouter::readBody(const httplib::Request& request, const httplib::ContentReader& reader,
                        std::string& body) {
    // A declared length over the limit is refused before a single byte is read.
    auto declaredLength = RequestParams::parseInteger(request.get_header_value("Content-Length"));
    if (declaredLength && *declaredLength > static_cast<long long>(kMaxBodyBytes)) {
        return kTooLarge;
    }
    bool tooLarge = false;
    bool complete = reader([&](const char* data, std::size_t length) {
        // The running check also covers bodies whose Content-Length is missing or understated.
        if (body.size() + length > kMaxBodyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    if (tooLarge) {
        return kTooLarge;
    }
    // If the reader stopped for any reason other than the size limit, the answer is 400.
    return complete ? 0 : kBadRequest;
}

}  // namespace service
