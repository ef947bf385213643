/*
 * Implements the loopback test connection with plain POSIX sockets. The constructor creates and
 * connects the socket and records whether connect succeeded, exchange sends one request and reads
 * until the peer closes, and the destructor closes the socket.
 */
#include "RawConnection.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace servicetest {

RawConnection::RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // A safety net only: the service answers at once, or closes.
    timeval limit{10, 0};
    // Without this receive limit, recv would block forever if the service kept the connection open
    // without answering.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

RawConnection::~RawConnection() {
    ::close(socket_);
}

std::string RawConnection::exchange(const std::string& request) {
    // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising SIGPIPE. A
    // partial send also counts as failure.
    if (!connected_ || ::send(socket_, request.data(), request.size(), MSG_NOSIGNAL) !=
                           static_cast<ssize_t>(request.size())) {
        return {};
    }
    std::string answer;
    char buffer[4096];
    // recv returns 0 when the service closes and -1 on the timeout; both end the loop and keep
    // whatever was read so far.
    for (ssize_t got; (got = ::recv(socket_, buffer, sizeof buffer, 0)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return answer;
}

}  // namespace servicetest
