/*
 * Both calls reach the request through a weak pointer: once it is gone, cancel does nothing and
 * isFinished answers true.
 */
#include "http/RequestHandle.h"

#include "http/PendingRequest.h"

namespace http {

void RequestHandle::cancel() const {
    if (auto pending = pending_.lock()) {
        pending->cancel();
    }
}

bool RequestHandle::isFinished() const {
    auto pending = pending_.lock();
    return !pending || pending->isFinished();
}

}  // namespace http
