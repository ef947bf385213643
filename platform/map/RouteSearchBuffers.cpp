/*
 * Keeps search state across searches. start grows the arrays when a larger graph needs them and
 * bumps the search number, so every old slot reads as unreached. reach stamps a slot with the
 * current number, and push and pop keep open_ a min-heap.
 */
#include "map/RouteSearchBuffers.h"

#include <algorithm>
#include <functional>

namespace mapkit {

void RouteSearchBuffers::start(std::size_t nodes) {
    if (slots_.size() < nodes) {
        slots_.resize(nodes);
        // New marks are 0, which current_ never equals once start has incremented it.
        search_.resize(nodes, 0);
    }
    open_.clear();
    if (++current_ == 0) {
        // After four billion searches the numbers wrap; old marks must not look current.
        std::fill(search_.begin(), search_.end(), 0);
        current_ = 1;
    }
}

void RouteSearchBuffers::reach(std::uint32_t node, double cost, std::uint32_t previous,
                               std::uint32_t viaEdge, double estimate) {
    Slot& slot = slots_[node];
    if (!reached(node)) {
        search_[node] = current_;
        // The estimate is stored only on a node's first reach, so later improvements keep it.
        slot.estimate = estimate;
    }
    slot.cost = cost;
    slot.previous = previous;
    slot.viaEdge = viaEdge;
}

void RouteSearchBuffers::push(Entry entry) {
    open_.push_back(entry);
    std::push_heap(open_.begin(), open_.end(), std::greater<>{});
}

RouteSearchBuffers::Entry RouteSearchBuffers::pop() {
    std::pop_heap(open_.begin(), open_.end(), std::greater<>{});
    const Entry top = open_.back();
    open_.pop_back();
    return top;
}

}  // namespace mapkit
