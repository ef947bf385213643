#include "service/LoopbackListener.h"

#include <stdexcept>
#include <string>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace service {

LoopbackListener::LoopbackListener(httplib::Server& server) : server_(server) {
    server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    server_.set_keep_alive_timeout(kKeepAliveSeconds);
}

int LoopbackListener::start(int port) {
    if (thread_.joinable()) {
        throw std::logic_error("the listener is serving already");
    }
    // httplib's default also sets SO_REUSEPORT, with which a second service could bind the same
    // port and silently share the requests; a port in use must be an error instead.
    server_.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        int firstRequestWait = kFirstRequestSeconds;
        setsockopt(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &firstRequestWait,
                   sizeof(firstRequestWait));
    });
    int bound = -1;
    if (port == 0) {
        bound = server_.bind_to_any_port(kHost);
    } else if (server_.bind_to_port(kHost, port)) {
        bound = port;
    }
    if (bound <= 0) {
        throw std::runtime_error(std::string("cannot listen on ") + kHost + ":" +
                                 std::to_string(port));
    }
    finished_ = false;
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        finished_ = true;
    });
    // httplib's stop() only reaches a server that has begun its accept loop. Waiting for that
    // here (a matter of microseconds) means a stop right after start is never lost.
    while (!server_.is_running() && !finished_) {
        std::this_thread::yield();
    }
    return bound;
}

void LoopbackListener::stop() {
    if (!thread_.joinable()) {
        return;
    }
    server_.stop();
    thread_.join();
}

}  // namespace service
