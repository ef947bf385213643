/*
 * Appends one JSON entry per request under a mutex. entries answers a copy, so callers can read it
 * while requests keep arriving.
 */
#include "service/RequestLog.h"

namespace service {

void RequestLog::record(const std::string& server, const std::string& method,
                        const std::string& path, const RequestParams::Values& params) {
    nlohmann::json shownParams = nlohmann::json::object();
    for (const auto& [key, value] : params) {
        shownParams[key] = shortened(value);
    }
    // Values are shortened before the lock is taken, so the locked part is only the append.
    std::scoped_lock lock(mutex_);
    entries_.push_back(
        {{"server", server}, {"method", method}, {"path", path}, {"params", shownParams}});
}

nlohmann::json RequestLog::entries() const {
    std::scoped_lock lock(mutex_);
    return entries_;
}

void RequestLog::clear() {
    std::scoped_lock lock(mutex_);
    entries_ = nlohmann::json::array();
}

std::string RequestLog::shortened(const std::string& value) {
    if (value.size() <= kMaxValueLength) {
        return value;
    }
    // A 1000-byte value is kept as its first 64 bytes followed by "...(1000 bytes)".
    return value.substr(0, 64) + "...(" + std::to_string(value.size()) + " bytes)";
}

}  // namespace service
