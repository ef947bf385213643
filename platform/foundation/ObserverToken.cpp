/*
 * Holds a removal callback that runs at most once. Moves hand it over and leave the source empty,
 * while cancel, destruction and move-assignment over a live token run it.
 */
#include "foundation/ObserverToken.h"

#include <utility>

namespace foundation {

ObserverToken::ObserverToken(std::function<void()> remove) : remove_(std::move(remove)) {}

ObserverToken::~ObserverToken() {
    cancel();
}

ObserverToken::ObserverToken(ObserverToken&& other) noexcept
    : remove_(std::exchange(other.remove_, nullptr)) {}

ObserverToken& ObserverToken::operator=(ObserverToken&& other) noexcept {
    if (this != &other) {
        cancel();
        remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
}

void ObserverToken::cancel() {
    // Emptied before the call, so a re-entrant cancel or destructor finds nothing left to run.
    if (auto remove = std::exchange(remove_, nullptr)) {
        remove();
    }
}

}  // namespace foundation
