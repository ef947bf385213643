#pragma once

#include <string>
#include <thread>

namespace httptest {

// A raw TCP socket on 127.0.0.1 for the failures a real server cannot be asked for: a port that
// refuses connections (bound, not listening), a server that never answers (listening, never
// accepting), and one that answers with bytes that are not HTTP.
class TestSocket {
  public:
    TestSocket();
    ~TestSocket();
    TestSocket(const TestSocket&) = delete;
    TestSocket& operator=(const TestSocket&) = delete;

    // Connections are accepted by the system from now on, but nobody reads them.
    void listen();
    // Accepts one connection on a thread of its own, reads the request, writes `reply`, closes.
    void replyOnceWith(std::string reply);

    std::string url(const std::string& path) const;

  private:
    int descriptor_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace httptest
