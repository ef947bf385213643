#include "net/ZOTAHttp.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "foundation/BoundedJson.h"
#include "foundation/Log.h"
#include "foundation/NoDestructor.h"
#include "foundation/Text.h"
#include "foundation/Url.h"
#include "http/FormEncoding.h"
#include "http/HttpClient.h"
#include "http/Request.h"

namespace net {

namespace {

constexpr const char* kCompiledBaseURL = "http://127.0.0.1:8094/";
// The service's web server listens on its host beside the API.
constexpr const char* kWebPort = "8093";
constexpr std::array<std::string_view, 4> kAcceptedContentTypes = {"application/json", "text/json",
                                                                   "text/javascript", "text/html"};

ZOTAHttp::SentObserver& sentObserver() {
    static foundation::NoDestructor<ZOTAHttp::SentObserver> observer;
    return *observer;
}

void tellObserver(const std::string& path, const Parameters& parameters) {
    if (const auto& observer = sentObserver()) {
        observer(path, parameters);
    }
}

// Each value travels as its text: a text as it is, a number in its decimal form.
http::Parameters wireParameters(const Parameters& parameters) {
    http::Parameters wire;
    if (!parameters.is_object()) {
        return wire;
    }
    for (const auto& [key, value] : parameters.items()) {
        wire.emplace_back(key, foundation::Text::describe(nlohmann::json(value)));
    }
    return wire;
}

// The failure an answer stands for, or none when the answer is accepted.
std::optional<http::Error> judge(const http::Response& response) {
    if (!response.hasSuccessStatus()) {
        return http::Error::badStatus(response.status);
    }
    if (response.body.empty()) {
        return std::nullopt;
    }
    std::string type = response.contentType();
    for (auto accepted : kAcceptedContentTypes) {
        if (type == accepted) {
            return std::nullopt;
        }
    }
    return http::Error::unacceptableContentType(type, response.status);
}

// The body as a JSON array or dictionary, or none (also for one nested deeper than any answer:
// its values are never built, as printing or copying them would recurse once per level).
std::optional<Json> parseContainer(const std::string& body) {
    auto parsed = foundation::BoundedJson::parse(body);
    if (!parsed || !(parsed->is_object() || parsed->is_array())) {
        return std::nullopt;
    }
    return parsed;
}

// Worded in the device's language, as the transport's own errors are: it ends up in the
// failure alerts.
http::Error notJson() {
    return http::Error(http::ErrorCode::BadServerResponse, "未能读取数据，因为它的格式不正确。");
}

void send(http::Request request, std::function<void(http::Result)> completion) {
    request.timeoutSeconds = ZOTAHttp::kTimeoutSeconds;
    http::HttpClient().send(std::move(request), std::move(completion));
}

}  // namespace

std::string ZOTAHttp::baseURL() {
    const char* configured = std::getenv("ONDREL_SERVICE_URL");
    return configured && *configured ? configured : kCompiledBaseURL;
}

std::string ZOTAHttp::webBaseURL() {
    const char* configured = std::getenv("ONDREL_WEB_URL");
    std::string url;
    if (configured && *configured) {
        url = configured;
    } else {
        auto service = foundation::Url::parse(baseURL());
        std::string host = service && !service->host().empty() ? service->host() : "127.0.0.1";
        url = "http://" + host + ":" + kWebPort + "/";
    }
    return url.back() == '/' ? url : url + "/";
}

void ZOTAHttp::setSentObserverForTesting(SentObserver observer) {
    sentObserver() = std::move(observer);
}

void ZOTAHttp::GET_parameters_success_failure(const std::string& path, const Parameters& parameters,
                                              Success success, Failure failure,
                                              http::Effect effect) {
    tellObserver(path, parameters);
    auto request = http::Request::get(baseURL() + path, wireParameters(parameters), effect);
    send(std::move(request),
         [success = std::move(success), failure = std::move(failure)](http::Result result) {
             std::optional<http::Error> error =
                 result.error() ? std::optional(*result.error()) : judge(*result.response());
             std::optional<Json> answer;
             if (!error && !result.response()->body.empty()) {
                 answer = parseContainer(result.response()->body);
                 if (!answer) {
                     error = notJson();
                 }
             }
             if (error) {
                 if (failure) {
                     failure(*error);
                 }
             } else if (success) {
                 success(answer);
             }
         });
}

void ZOTAHttp::POST_parameters_success_failure(const std::string& path,
                                               const Parameters& parameters, Success success,
                                               Failure failure) {
    tellObserver(path, parameters);
    auto request = http::Request::postForm(baseURL() + path, wireParameters(parameters));
    send(std::move(request),
         [success = std::move(success), failure = std::move(failure)](http::Result result) {
             std::optional<http::Error> error =
                 result.error() ? std::optional(*result.error()) : judge(*result.response());
             if (error) {
                 if (failure) {
                     failure(*error);
                 }
                 foundation::Log::write("Error: " + error->description());
                 return;
             }
             // Without a success handler the body is not even parsed.
             if (success) {
                 success(parseContainer(result.response()->body));
             }
         });
}

}  // namespace net
