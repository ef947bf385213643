#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httptest {

// An HTTP server on 127.0.0.1 that closes an idle connection at the worst moment: it answers the
// first request on each connection and keeps the connection open, and when the next request
// arrives on it, closes it without reading that request, as a server whose idle timeout runs out
// just as the client reuses the connection. Connections are served one at a time, on a thread of
// its own.
class IdleClosingServer {
  public:
    // What the server read of a request, and on which of its connections (counted from 1).
    struct Received {
        std::string method;
        std::string target;
        std::string body;
        int connection = 0;
    };

    static constexpr const char* kAnswer = "{\"Code\":1}";

    IdleClosingServer();
    ~IdleClosingServer();
    IdleClosingServer(const IdleClosingServer&) = delete;
    IdleClosingServer& operator=(const IdleClosingServer&) = delete;

    std::string url(const std::string& path) const;
    // The requests read, in order; a request the server closed a connection on is not among them.
    std::vector<Received> received() const;

  private:
    void serve();
    // Reads one request from `connection`; false when the client closed it or sent no whole one.
    bool readRequest(int connection, Received& request);
    // Waits until the idle connection has bytes (or its end) to read; false when the server stops.
    bool waitForReuse(int connection) const;

    int listening_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
};

}  // namespace httptest
