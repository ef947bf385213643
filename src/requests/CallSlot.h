#pragma once

#include <cstdint>
#include <memory>
#include <set>

namespace requests {

// One kind of request of one screen (the estimate, the order post, the list load): which of its
// calls are still in flight. A screen keeps one as a member for each kind that needs it and
// names it in `ServiceCall::refuseWhileInFlight` or `ServiceCall::latestWins`. The calls in
// flight share its state, so a call that outlives its screen never touches freed memory.
class CallSlot {
  public:
    CallSlot();
    CallSlot(const CallSlot&) = delete;
    CallSlot& operator=(const CallSlot&) = delete;

    // Whether a call of this kind is in flight and not superseded.
    bool inFlight() const;
    // Drops the answers of every call in flight now, as when the list they would fill was
    // emptied. Their indicators are still hidden when they end.
    void supersede();

    // What the slot and its calls in flight share; only `ServiceCall` reads it.
    struct State {
        std::uint64_t lastNumber = 0;
        // Calls whose answers are still wanted.
        std::set<std::uint64_t> awaited;
    };

  private:
    friend class ServiceCall;

    std::shared_ptr<State> state_;
};

}  // namespace requests
