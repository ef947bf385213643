/*
 * Serves HTTP on a loopback port the system picks, from one thread that the constructor starts and
 * the destructor stops. serve accepts one connection at a time, and readRequest reads one whole
 * request from it. That request is recorded under the mutex and answered with kAnswer.
 * waitForReuse then blocks until the client sends again or closes, and the connection is closed
 * either way. The stopping_ flag, together with a shutdown of the listening socket, ends the loop,
 * and received copies the records under the same mutex.
 */
#include "IdleClosingServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace httptest {

namespace {

// The value of the Content-Length field in a request head, 0 without one.
std::size_t contentLength(std::string head) {
    // Lowercasing a copy lets the field name match in any case; a head holding
    // "\r\nContent-Length: 12\r\n" gives 12, because stoul skips the space and stops at the "\r".
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The leading "\r\n" ties the name to the start of a header line, and the request line comes
    // before the first field, so that field has one too.
    const std::string name = "\r\ncontent-length:";
    auto at = head.find(name);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + name.size()));
}

}  // namespace

IdleClosingServer::IdleClosingServer() : listening_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Zero-filling leaves the port at 0, so bind takes a port the system picks and getsockname
    // reads it back into port_.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listening_ < 0 || ::bind(listening_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::listen(listening_, 8) != 0) {
        throw std::runtime_error("the idle-closing server could not listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, once listening_ and port_ are set, because serve uses the socket at once.
    thread_ = std::thread([this] { serve(); });
}

IdleClosingServer::~IdleClosingServer() {
    // Set before the shutdown so that the thread, once woken, sees it and leaves its loop.
    stopping_ = true;
    // Wakes the thread, whether in accept or waiting on an idle connection.
    ::shutdown(listening_, SHUT_RDWR);
    // Joined before the close so that the thread never uses a closed descriptor.
    thread_.join();
    ::close(listening_);
}

std::string IdleClosingServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

std::vector<IdleClosingServer::Received> IdleClosingServer::received() const {
    // The serve thread appends while tests read, so the copy is taken under the mutex.
    std::lock_guard lock(mutex_);
    return received_;
}

void IdleClosingServer::serve() {
    int connections = 0;
    while (!stopping_) {
        int connection = ::accept(listening_, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        Received request;
        // Every accepted connection gets a number, whether or not a request is read from it, so
        // numbers run from 1 in accept order.
        request.connection = ++connections;
        if (readRequest(connection, request)) {
            {
                std::lock_guard lock(mutex_);
                received_.push_back(request);
            }
            // The 10 characters of kAnswer give "Content-Length: 10".
            const std::string body = kAnswer;
            const std::string answer =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body;
            // MSG_NOSIGNAL keeps a client that already went away from raising SIGPIPE; a failed
            // send is ignored.
            static_cast<void>(::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL));
            static_cast<void>(waitForReuse(connection));
        }
        // Closing with the next request unread resets the connection.
        ::close(connection);
    }
}

bool IdleClosingServer::readRequest(int connection, Received& request) {
    std::string bytes;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    // Reads until the blank line ending the head has arrived and the body is complete: a head
    // ending at index 100 with Content-Length 12 needs 100 + 4 + 12 = 116 bytes.
    while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos ||
           bytes.size() < headEnd + 4 + contentLength(bytes.substr(0, headEnd))) {
        ssize_t count = ::recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) {
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    // The method ends at the first space and the target at the second.
    auto methodEnd = bytes.find(' ');
    auto targetEnd = bytes.find(' ', methodEnd + 1);
    request.method = bytes.substr(0, methodEnd);
    request.target = bytes.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    request.body = bytes.substr(headEnd + 4);
    return true;
}

bool IdleClosingServer::waitForReuse(int connection) const {
    // The listening socket is watched too, so that the destructor's shutdown of it can wake this
    // wait.
    pollfd watched[] = {{connection, POLLIN, 0}, {listening_, POLLIN, 0}};
    while (!stopping_) {
        // Any event on the connection counts, whether data, its end or an error.
        if (::poll(watched, 2, -1) > 0 && watched[0].revents != 0) {
            return true;
        }
        // A new connection while this one idles: served next, once this one is reused or ends.
        if (watched[1].revents != 0 && !stopping_) {
            // Stops watching the listening socket once a connection is pending there, since poll
            // would otherwise return at once on every pass.
            watched[1].events = 0;
        }
    }
    return false;
}

}  // namespace httptest
