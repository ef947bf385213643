/*
 * Reuses libcurl easy handles: take() pops an idle one or makes a new one, and giveBack() keeps at
 * most kKeptHandles, with the mutex guarding only the idle list.
 */
#include "http/CurlHandlePool.h"

namespace http {

CurlEasyHandle CurlHandlePool::take() {
    CurlEasyHandle handle;
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            handle = std::move(idle_.back());
            idle_.pop_back();
        }
    }
    if (!handle) {
        return CurlEasyHandle(curl_easy_init());
    }
    // The reset runs outside the lock and clears every option of the handle's last request.
    curl_easy_reset(handle.get());
    return handle;
}

void CurlHandlePool::giveBack(CurlEasyHandle handle) {
    if (!handle) {
        return;
    }
    std::lock_guard lock(mutex_);
    if (idle_.size() < kKeptHandles) {
        idle_.push_back(std::move(handle));
    }
    // Otherwise the handle is freed here.
}

std::size_t CurlHandlePool::idleCount() const {
    std::lock_guard lock(mutex_);
    return idle_.size();
}

}  // namespace http
