#pragma once

#include <httplib.h>

#include <condition_variable>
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
    // The client's port: one per connection, so requests on the same connection share it.
    int remotePort = 0;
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

    // Requests that arrive from now on are recorded at once but answered only once released, so
    // that a test can act while they are in flight.
    void holdAnswers();
    void releaseAnswers();

  private:
    void answer(const httplib::Request& request, httplib::Response& response);
    void waitWhileHeld();

    std::map<std::string, Reply> replies_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
    bool held_ = false;
    std::condition_variable released_;
};

}  // namespace httptest
