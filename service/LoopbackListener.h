#pragma once

#include <atomic>
#include <thread>

#include <httplib.h>

namespace service {

// Serves one httplib server on 127.0.0.1 on a thread of its own, from `start` until `stop`.
class LoopbackListener {
  public:
    static constexpr const char* kHost = "127.0.0.1";

    // Each open connection holds a worker thread while it waits for its next request, so the pool
    // is sized for a demo and a test suite with many clients at once, and an idle connection is
    // closed after a short while; a few idle clients never hold up the others.
    static constexpr std::size_t kWorkerThreads = 64;
    static constexpr time_t kKeepAliveSeconds = 2;
    // A new connection is handed to a worker only once its first request has begun to arrive, or
    // after this long: httplib starts its idle clock as it takes the connection, and a client held
    // up between its connect and its first request (a busy main thread, a loaded machine) is not
    // idle. Real servers wait tens of seconds for a first request too.
    static constexpr int kFirstRequestSeconds = 60;

    explicit LoopbackListener(httplib::Server& server);
    ~LoopbackListener() { stop(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Binds the port (0: a free port that the system picks) and starts serving; answers the
    // bound port. Throws std::runtime_error when the port cannot be bound, std::logic_error when
    // already serving.
    int start(int port);
    // Stops serving and waits for the thread; does nothing when not serving.
    void stop();

  private:
    httplib::Server& server_;
    std::thread thread_;
    std::atomic<bool> finished_{false};
};

}  // namespace service
