/*
 * Runs a loopback HTTP server whose acceptor thread starts one thread per connection, numbering
 * connections from 1 in accept order. A connection's thread reads requests one at a time and hands
 * each to record, which decides from the Misbehaviour whether it is answered. The thread then
 * either answers or closes the connection. With closesKeptConnections it stops after the first
 * request and waits for the next one before closing. One mutex guards the open descriptors, the
 * thread list, the records and the targets already dropped; the destructor stops the acceptor
 * first, then wakes and joins every connection thread.
 */
#include "MisbehavingServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace httptest {

namespace {

// The value of the Content-Length field in a request head, 0 without one.
std::size_t contentLength(std::string head) {
    // Lowercasing lets "Content-Length" match in any case; stoul skips the space after the colon
    // and stops at the line's "\r".
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::string name = "\r\ncontent-length:";
    auto at = head.find(name);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + name.size()));
}

// Reads one request from `connection`; false when the client closed it or sent no whole one.
bool readRequest(int connection, MisbehavingServer::Received& request) {
    std::string bytes;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    // Needs the whole head plus Content-Length body bytes: a head ending at index 50 with length 7
    // needs 61 bytes.
    while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos ||
           bytes.size() < headEnd + 4 + contentLength(bytes.substr(0, headEnd))) {
        ssize_t count = ::recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) {
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    auto methodEnd = bytes.find(' ');
    auto targetEnd = bytes.find(' ', methodEnd + 1);
    request.method = bytes.substr(0, methodEnd);
    request.target = bytes.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    request.body = bytes.substr(headEnd + 4);
    return true;
}

// Waits until the idle connection has bytes (or its end) to read, without reading them.
void waitForReuse(int connection) {
    char byte = 0;
    // MSG_PEEK leaves the request unread in the socket; recv returns on data, on the client's
    // close, or on the destructor's shutdown.
    static_cast<void>(::recv(connection, &byte, 1, MSG_PEEK));
}

void answer(int connection) {
    const std::string body = MisbehavingServer::kAnswer;
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    // MSG_NOSIGNAL avoids SIGPIPE when the client has already gone; a failed send is ignored.
    static_cast<void>(::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL));
}

}  // namespace

MisbehavingServer::MisbehavingServer(Misbehaviour misbehaviour)
    : misbehaviour_(std::move(misbehaviour)), listening_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listening_ < 0 || ::bind(listening_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::listen(listening_, 8) != 0) {
        throw std::runtime_error("the misbehaving server could not listen");
    }
    port_ = ntohs(address.sin_port);
    // Started only after listening_ and port_ are set, since the thread accepts at once.
    acceptor_ = std::thread([this] { acceptConnections(); });
}

MisbehavingServer::~MisbehavingServer() {
    stopping_ = true;
    ::shutdown(listening_, SHUT_RDWR);
    // The acceptor is joined first, so no connection thread can be added after the list is taken.
    acceptor_.join();
    std::vector<std::thread> servers;
    {
        std::lock_guard lock(mutex_);
        // Wakes the threads that wait on their connections.
        for (int connection : open_) {
            ::shutdown(connection, SHUT_RDWR);
        }
        // The threads are taken out under the lock and joined outside it, because each one takes
        // the mutex in record and forget; joining while holding it would block them for good.
        servers.swap(servers_);
    }
    for (auto& server : servers) {
        server.join();
    }
    ::close(listening_);
}

std::string MisbehavingServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

std::vector<MisbehavingServer::Received> MisbehavingServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void MisbehavingServer::acceptConnections() {
    int connections = 0;
    while (!stopping_) {
        int connection = ::accept(listening_, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        // Holding the lock across both the insert and the thread start means the destructor never
        // sees a connection without its thread.
        std::lock_guard lock(mutex_);
        open_.insert(connection);
        servers_.emplace_back(
            [this, connection, number = ++connections] { serve(connection, number); });
    }
}

void MisbehavingServer::serve(int connection, int number) {
    // Without closesKeptConnections, requests on one connection are served until the client closes
    // it or one goes unanswered.
    for (int index = 0; !stopping_; ++index) {
        if (index > 0 && misbehaviour_.closesKeptConnections) {
            // Closing with the next request unread resets the connection.
            waitForReuse(connection);
            break;
        }
        Received request;
        request.connection = number;
        // When record says not to answer, the break leaves the request unanswered and forget
        // closes the connection.
        if (!readRequest(connection, request) || !record(request)) {
            break;
        }
        answer(connection);
    }
    forget(connection);
}

bool MisbehavingServer::record(Received request) {
    std::lock_guard lock(mutex_);
    // With unansweredOnce {"/x"}, the first "/x" inserts into dropped_ and is not answered; a
    // later "/x" finds it there and is answered.
    request.answered = !misbehaviour_.unansweredOnce.contains(request.target) ||
                       !dropped_.insert(request.target).second;
    received_.push_back(request);
    return request.answered;
}

void MisbehavingServer::forget(int connection) {
    std::lock_guard lock(mutex_);
    // Closing under the mutex keeps the destructor from shutting down a descriptor number that was
    // already closed and handed to another socket.
    open_.erase(connection);
    ::close(connection);
}

}  // namespace httptest
