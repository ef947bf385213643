/*
 * Takes a recorded request apart once, at construction: pathAndQuery drops the fragment, scheme
 * and authority, the constructor splits off the query, strips one leading slash and decodes the
 * query, and for a form POST it appends the decoded body. parameter scans the result in order, so
 * a query key shadows the same key in the form.
 */
#include "http/RecordedRequest.h"

namespace http {

namespace {

// The part of the URL after the authority, without the fragment: "/path?query".
std::string_view pathAndQuery(std::string_view url) {
    url = url.substr(0, url.find('#'));
    std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return url;
    }
    std::size_t start = url.find('/', scheme + 3);
    return start == std::string_view::npos ? std::string_view() : url.substr(start);
}

bool isFormBody(const Request& request) {
    auto type = request.headers.value("Content-Type");
    return type && type->starts_with(FormEncoding::contentType);
}

}  // namespace

RecordedRequest::RecordedRequest(RequestId id, Request request)
    : id(id), request(std::move(request)) {
    std::string_view target = pathAndQuery(this->request.url);
    std::size_t queryStart = target.find('?');
    std::string_view pathPart = target.substr(0, queryStart);
    if (pathPart.starts_with('/')) {
        pathPart.remove_prefix(1);
    }
    path = std::string(pathPart);
    if (queryStart != std::string_view::npos) {
        parameters = FormEncoding::decode(target.substr(queryStart + 1));
    }
    if (this->request.method == Method::Post && isFormBody(this->request)) {
        Parameters form = FormEncoding::decode(this->request.body);
        parameters.insert(parameters.end(), form.begin(), form.end());
    }
}

std::optional<std::string> RecordedRequest::parameter(std::string_view key) const {
    for (const auto& [name, value] : parameters) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace http
