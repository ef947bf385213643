#pragma once

#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"

namespace service {

// Every request that reached the service from the app, in arrival order, so that tests can check
// what the app sent: which server ("api", "web" or the payment platform's "pay"), the method, the
// path as the app wrote it (without the leading "/") and the parameters. Thread-safe: the servers
// answer on many threads.
class RequestLog {
  public:
    // Values longer than this are kept shortened (an avatar upload is megabytes of Base64).
    static constexpr std::size_t kMaxValueLength = 256;

    void record(const std::string& server, const std::string& method, const std::string& path,
                const RequestParams::Values& params);
    // The entries as a JSON array of {"server", "method", "path", "params"}.
    nlohmann::json entries() const;
    void clear();

  private:
    static std::string shortened(const std::string& value);

    mutable std::mutex mutex_;
    nlohmann::json entries_ = nlohmann::json::array();
};

}  // namespace service
