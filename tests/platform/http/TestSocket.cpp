/*
 * Gives a test a loopback port the system picks, bound at construction but listening only when
 * asked, so that a client can be sent to a port where nothing accepts yet. replyOnceWith starts
 * listening along with a thread that takes one connection, reads from it once, sends the given
 * bytes and closes it. The destructor wakes that thread and joins it.
 */
#include "TestSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace httptest {

TestSocket::TestSocket() : descriptor_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets bind take a free port, which getsockname reads back.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (descriptor_ < 0 ||
        ::bind(descriptor_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the test socket could not bind");
    }
    port_ = ntohs(address.sin_port);
}

TestSocket::~TestSocket() {
    // Wakes an accept that no client came to.
    ::shutdown(descriptor_, SHUT_RDWR);
    // The thread exists only after replyOnceWith.
    if (thread_.joinable()) {
        thread_.join();
    }
    ::close(descriptor_);
}

void TestSocket::listen() {
    // Allows up to 8 pending connections.
    if (::listen(descriptor_, 8) != 0) {
        throw std::runtime_error("the test socket could not listen");
    }
}

void TestSocket::replyOnceWith(std::string reply) {
    listen();
    thread_ = std::thread([this, reply = std::move(reply)] {
        int connection = ::accept(descriptor_, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        char buffer[4096];
        // A single recv of at most 4096 bytes; the reply goes out whether or not the whole request
        // has arrived.
        static_cast<void>(::recv(connection, buffer, sizeof(buffer), 0));
        static_cast<void>(::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL));
        ::close(connection);
    });
}

std::string TestSocket::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

}  // namespace httptest
