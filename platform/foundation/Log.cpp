#include "foundation/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "foundation/LogCapture.h"

namespace foundation {

namespace {

// One lock serialises the lines on stderr and guards the list of live captures, so that a capture
// is never handed a line while it is being destroyed.
struct LogSinks {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
};

// Never destroyed: a static's destructor, or a worker that is joined only as its owner goes at
// exit, may still write a line while the process's statics are being destroyed.
LogSinks& sinks() {
    static auto* const instance = new LogSinks;
    return *instance;
}

}  // namespace

void Log::write(std::string_view line) {
    auto& shared = sinks();
    std::lock_guard lock(shared.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    for (LogCapture* capture : shared.captures) {
        capture->append(line);
    }
}

void Log::attach(LogCapture& capture) {
    auto& shared = sinks();
    std::lock_guard lock(shared.mutex);
    shared.captures.push_back(&capture);
}

void Log::detach(LogCapture& capture) {
    auto& shared = sinks();
    std::lock_guard lock(shared.mutex);
    std::erase(shared.captures, &capture);
}

}  // namespace foundation
