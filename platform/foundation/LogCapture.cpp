/*
 * Each capture registers itself with Log when built and leaves when destroyed; Log::write calls
 * append for every line while holding its own lock, and readers here take the capture's own mutex.
 */
#include "foundation/LogCapture.h"

#include <algorithm>

#include "foundation/Log.h"

namespace foundation {

LogCapture::LogCapture() {
    Log::attach(*this);
}

LogCapture::~LogCapture() {
    Log::detach(*this);
}

// Returns a copy, so a test can inspect the lines while new ones keep arriving.
std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [fragment](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void LogCapture::append(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
}

}  // namespace foundation
