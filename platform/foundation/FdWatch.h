#pragma once

#include <cstdint>

namespace foundation {

class RunLoop;

// Keeps a watch on a file descriptor (see RunLoop::watch) alive: the watch ends when the token is
// cancelled, reassigned or destroyed, and its callback is not called afterwards, not even later in
// the run loop turn that is under way. Main thread only; a token must not outlive its run loop.
class FdWatch {
  public:
    // What a descriptor is watched for, and what the callback is told it is ready for. Errors and
    // hang-ups are reported whatever was asked.
    enum Events : unsigned {
        Readable = 1U << 0,
        Writable = 1U << 1,
        Failed = 1U << 2,
    };

    FdWatch() = default;
    FdWatch(RunLoop& loop, std::uint64_t id) : loop_(&loop), id_(id) {}
    ~FdWatch();
    FdWatch(FdWatch&& other) noexcept;
    FdWatch& operator=(FdWatch&& other) noexcept;
    FdWatch(const FdWatch&) = delete;
    FdWatch& operator=(const FdWatch&) = delete;

    // Ends the watch now.
    void cancel();
    bool isActive() const { return loop_ != nullptr; }

  private:
    RunLoop* loop_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace foundation
