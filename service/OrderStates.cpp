/*
 * Answers questions about an order's state by its position on the edition's road, which is built
 * afresh on each call from the edition's new and accepted texts and the shared later states.
 */
#include "service/OrderStates.h"

#include <algorithm>

namespace service {

std::vector<std::string> OrderStates::road(const OrderKeys& keys) {
    return {keys.newState, keys.acceptedState, kDeparted, kArrived,
            kInService,    kServiceEnded,      kFinished};
}

std::optional<std::size_t> OrderStates::stepOf(const OrderKeys& keys, const std::string& state) {
    std::vector<std::string> steps = road(keys);
    auto found = std::find(steps.begin(), steps.end(), state);
    if (found == steps.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - steps.begin());
}

bool OrderStates::isHistory(const std::string& state) {
    return state == kFinished || state == kCancelled;
}

bool OrderStates::isCancellable(const OrderKeys& keys, const std::string& state) {
    auto step = stepOf(keys, state);
    // A cancelled or unknown text has no step, so it is not cancellable; on this road only steps 0
    // to 3, new through arrived, qualify.
    return step && *step < *stepOf(keys, kInService);
}

}  // namespace service
