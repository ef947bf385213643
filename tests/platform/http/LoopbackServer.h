#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httptest {

// A canned answer of the loopback server.
struct Reply {
    int status = 200;
    std::string contentType;
    std::string body;
    // Extra header fields, such as "Location" for a redirect.
    std::vector<std::pair<std::string, std::string>> headers;
};

// What the server received, exactly as it arrived on the wire.
struct Received {
    std::string method;
    // The request target: path and the raw, still escaped query.
    std::string target;
    std::string contentType;
    std::string body;
};

// An HTTP server on 127.0.0.1 and a port the system picks, running on its own thread for the
// lifetime of the object. It answers each path from its table of replies, 404 otherwise.
class LoopbackServer {
  public:
    explicit LoopbackServer(std::map<std::string, Reply> replies);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:PORT/" followed by `path`.
    std::string url(std::string_view path) const;
    std::vector<Received> received() const;

  private:
    void answer(const httplib::Request& request, httplib::Response& response);

    std::map<std::string, Reply> replies_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
};

}  // namespace httptest
