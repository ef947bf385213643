/*
 * A slot is in flight while its shared set of awaited call numbers is not empty.
 */
#include "requests/CallSlot.h"

namespace requests {

CallSlot::CallSlot() : state_(std::make_shared<State>()) {}

bool CallSlot::inFlight() const {
    return !state_->awaited.empty();
}

void CallSlot::supersede() {
    state_->awaited.clear();
}

}  // namespace requests
