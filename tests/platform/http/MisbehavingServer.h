#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httptest {

// An HTTP server on 127.0.0.1 that keeps connections alive, as real servers do, and drops them at
// the worst moments:
// - with `closesKeptConnections`, it answers the first request on each connection and closes the
//   connection, unread, as the next request arrives on it: a server whose idle timeout runs out
//   just as the client reuses the connection;
// - a request to a target of `unansweredOnce` is read whole the first time it arrives, and its
//   connection closed without a byte of the answer: a server, or a proxy in front of it, that
//   carried the request out and went away before answering. It is answered when it comes again.
// Every other request is answered with kAnswer. Each connection is served on a thread of its own.
class MisbehavingServer {
  public:
    struct Misbehaviour {
        bool closesKeptConnections = false;
        // Request targets, such as "/Order/OrderCancel?oId=7".
        std::set<std::string> unansweredOnce;
    };

    // What the server read of a request, and on which of its connections (counted from 1).
    struct Received {
        std::string method;
        std::string target;
        std::string body;
        int connection = 0;
        bool answered = false;
    };

    static constexpr const char* kAnswer = "{\"Code\":1}";

    explicit MisbehavingServer(Misbehaviour misbehaviour);
    ~MisbehavingServer();
    MisbehavingServer(const MisbehavingServer&) = delete;
    MisbehavingServer& operator=(const MisbehavingServer&) = delete;

    std::string url(const std::string& path) const;
    // The requests read, in order; a request on a connection closed unread is not among them.
    std::vector<Received> received() const;

  private:
    void acceptConnections();
    void serve(int connection, int number);
    // Records a request read whole; answers whether to answer it.
    bool record(Received request);
    void forget(int connection);

    Misbehaviour misbehaviour_;
    int listening_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    // Under the mutex: the connections still open, so that stopping can wake their threads.
    std::set<int> open_;
    std::vector<std::thread> servers_;
    std::vector<Received> received_;
    std::set<std::string> dropped_;
};

}  // namespace httptest
