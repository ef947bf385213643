/*
 * Copies of a slot share one state; inFlight is true while anything is awaited, and supersede
 * clears it.
 */
#include "common/CallSlot.h"

namespace common {

CallSlot::CallSlot() : state_(std::make_shared<State>()) {}

bool CallSlot::inFlight() const {
    return !state_->awaited.empty();
}

void CallSlot::supersede() {
    state_->awaited.clear();
}

}  // namespace common
