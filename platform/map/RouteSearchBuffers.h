#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace mapkit {

// The per-node state of one shortest-path search, kept between searches so that a query costs
// what it visits rather than the size of the whole network. A node's slot counts only when it
// was written during the current search: `start` makes every slot stale at once by moving to a
// new search number instead of clearing the arrays.
class RouteSearchBuffers {
  public:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    using Entry = std::pair<double, std::uint32_t>;  // estimated total, node: ties by node id

    // Begins a search over `nodes` nodes.
    void start(std::size_t nodes);

    bool reached(std::uint32_t node) const { return search_[node] == current_; }
    double cost(std::uint32_t node) const { return reached(node) ? slots_[node].cost : kInfinity; }
    std::uint32_t previous(std::uint32_t node) const { return slots_[node].previous; }
    std::uint32_t viaEdge(std::uint32_t node) const { return slots_[node].viaEdge; }
    // The node's estimate of the rest of the way, as given when it was first reached.
    double estimate(std::uint32_t node) const { return slots_[node].estimate; }

    // Records a better way to a node; the estimate is taken only when the node is new.
    void reach(std::uint32_t node, double cost, std::uint32_t previous, std::uint32_t viaEdge,
               double estimate);

    // The open list, a binary heap with the smallest estimated total on top.
    void push(Entry entry);
    Entry pop();
    bool openIsEmpty() const { return open_.empty(); }

  private:
    struct Slot {
        double cost = kInfinity;
        double estimate = 0;
        std::uint32_t previous = kNone;
        std::uint32_t viaEdge = kNone;
    };

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> search_;  // the search that last wrote each slot
    std::uint32_t current_ = 0;
    std::vector<Entry> open_;
};

}  // namespace mapkit
