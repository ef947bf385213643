#pragma once

#include <string>

namespace servicetest {

// A bare TCP connection to the service on loopback, for what an HTTP client does not do: stay
// connected without a request, send a request long after connecting, or send bytes as they are.
class RawConnection {
  public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }

    // Sends `request` whole and answers what comes back until the service closes the connection;
    // empty when it could not be sent.
    std::string exchange(const std::string& request);

  private:
    int socket_;
    bool connected_ = false;
};

}  // namespace servicetest
