#include "foundation/WakeSignal.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace foundation {

WakeSignal::WakeSignal() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WakeSignal::~WakeSignal() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

void WakeSignal::signal() const {
    std::uint64_t one = 1;
    // A full counter (never reached: the waiting side drains it) would only mean it is readable.
    [[maybe_unused]] auto written = write(fd_, &one, sizeof one);
}

void WakeSignal::drain() const {
    std::uint64_t count = 0;
    [[maybe_unused]] auto read = ::read(fd_, &count, sizeof count);
}

}  // namespace foundation
