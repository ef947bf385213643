#include "LoopbackServer.h"

#include <stdexcept>

namespace httptest {

LoopbackServer::LoopbackServer(std::map<std::string, Reply> replies)
    : replies_(std::move(replies)) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        answer(request, response);
    };
    server_.Get(".*", handler);
    server_.Post(".*", handler);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("the loopback server could not bind");
    }
    // The socket listens from here on; connections wait in its backlog until the thread accepts.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A server stopped before its thread has started running would never stop, so the
    // constructor returns only once it runs, which is at the very start of the thread's work.
    while (!server_.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    releaseAnswers();
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + std::string(path);
}

std::vector<Received> LoopbackServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void LoopbackServer::holdAnswers() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void LoopbackServer::releaseAnswers() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    released_.notify_all();
}

void LoopbackServer::waitWhileHeld() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !held_; });
}

void LoopbackServer::answer(const httplib::Request& request, httplib::Response& response) {
    {
        std::lock_guard lock(mutex_);
        received_.push_back(Received{request.method, request.target,
                                     request.get_header_value("Content-Type"), request.body,
                                     request.remote_port});
    }
    waitWhileHeld();
    auto found = replies_.find(request.path);
    Reply reply =
        found != replies_.end() ? found->second : Reply{404, "text/plain", "no such path", {}};
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        response.set_header(name, value);
    }
    if (!reply.body.empty() || !reply.contentType.empty()) {
        response.set_content(reply.body, reply.contentType);
    }
}

}  // namespace httptest
