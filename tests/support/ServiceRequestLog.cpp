#include "support/ServiceRequestLog.h"

#include <string_view>

namespace testsupport {

namespace {

std::string kindOf(const net::Json& value) {
    switch (value.type()) {
        case net::Json::value_t::string:
            return "text";
        case net::Json::value_t::number_integer:
        case net::Json::value_t::number_unsigned:
            return "integer";
        case net::Json::value_t::number_float:
            return "float";
        case net::Json::value_t::boolean:
            return "boolean";
        case net::Json::value_t::null:
            return "null";
        default:
            return value.type_name();
    }
}

// The kind of the parameter the client was given at `index`, or a mark that it was given none
// of that key there: the wire then holds something the application did not build.
std::string kindAt(const net::Parameters* built, std::size_t index, const std::string& key) {
    if (!built || !built->is_object() || index >= built->size()) {
        return "unknown";
    }
    auto item = built->items().begin();
    std::advance(item, static_cast<std::ptrdiff_t>(index));
    return item.key() == key ? kindOf(item.value()) : "unknown";
}

// The request's method and path, then a line for each parameter.
std::string describe(const http::RecordedRequest& request, const net::Parameters* built) {
    std::string text = std::string(http::methodName(request.method())) + ' ' + request.path + '\n';
    for (std::size_t index = 0; index < request.parameters.size(); ++index) {
        const auto& [key, value] = request.parameters[index];
        std::string kind = kindAt(built, index, key);
        text += "    " + key + ": " + kind + ' ' +
                (kind == "text" ? net::Json(value).dump() : value) + '\n';
    }
    return text;
}

}  // namespace

ServiceRequestLog::ServiceRequestLog(const http::ScriptedTransport& transport)
    : transport_(transport), firstRequest_(transport.requests().size()) {
    net::ZOTAHttp::setSentObserverForTesting(
        [this](const std::string& path, const net::Parameters& parameters) {
            built_.push_back({path, parameters});
        });
}

ServiceRequestLog::~ServiceRequestLog() {
    net::ZOTAHttp::setSentObserverForTesting(nullptr);
}

std::string ServiceRequestLog::text() const {
    std::string text;
    std::size_t nextBuilt = 0;
    const auto& requests = transport_.requests();
    for (std::size_t index = firstRequest_; index < requests.size(); ++index) {
        const auto& request = requests[index];
        // The client tells of each request just before sending it, so the two go in step; a
        // request it did not build (a picture, a download) has no parameters of its own.
        const net::Parameters* built = nullptr;
        if (nextBuilt < built_.size() && built_[nextBuilt].path == request.path) {
            built = &built_[nextBuilt++].parameters;
        }
        if (!text.empty()) {
            text += '\n';
        }
        text += describe(request, built);
    }
    return text;
}

}  // namespace testsupport
