#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "service/ServiceState.h"

namespace service {

// The living demo: while it runs, every order posted to the service moves one state on each time
// it has spent `stepSeconds` in its state (accepted by a driver, departed, arrived, in service,
// service ended, finished with its fare), so that a person running the app sees it progress.
// Demo orders stay as the demo data hold them.
class OrderProgress {
  public:
    explicit OrderProgress(ServiceState& state) : state_(state) {}
    ~OrderProgress() { stop(); }
    OrderProgress(const OrderProgress&) = delete;
    OrderProgress& operator=(const OrderProgress&) = delete;

    // Starts moving orders on a thread of its own; a step of 0 or less starts nothing.
    void start(long long stepSeconds);
    // Stops and waits for the thread; does nothing when not running.
    void stop();

  private:
    void run(long long stepSeconds);

    ServiceState& state_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;
};

}  // namespace service
