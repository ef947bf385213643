/*
 * Moving a token empties the source, so only one token ever unwatches a given id. cancel clears
 * the loop pointer before unwatching, so a second cancel or a later destruction does nothing.
 */
#include "foundation/FdWatch.h"

#include <utility>

#include "foundation/RunLoop.h"

namespace foundation {

FdWatch::~FdWatch() {
    cancel();
}

FdWatch::FdWatch(FdWatch&& other) noexcept
    : loop_(std::exchange(other.loop_, nullptr)), id_(std::exchange(other.id_, 0)) {}

FdWatch& FdWatch::operator=(FdWatch&& other) noexcept {
    if (this != &other) {
        // The watch this token holds ends before the other's is taken over.
        cancel();
        loop_ = std::exchange(other.loop_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void FdWatch::cancel() {
    if (auto* loop = std::exchange(loop_, nullptr)) {
        loop->unwatch(id_);
    }
}

}  // namespace foundation
