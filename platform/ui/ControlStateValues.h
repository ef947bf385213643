#pragma once

#include <map>

#include "ui/ControlState.h"

namespace ui {

// Values kept per control state with the platform's fallback: a state without a value of its own
// shows the Normal state's value.
template <typename T>
class ControlStateValues {
  public:
    // Answers whether anything changed, so setters can return early.
    bool set(ControlState state, const T& value) {
        auto it = values_.find(state);
        if (it != values_.end() && it->second == value) {
            return false;
        }
        values_[state] = value;
        return true;
    }

    // Forgets the value of `state`, which then falls back again; answers whether it had one.
    bool erase(ControlState state) { return values_.erase(state) > 0; }

    // The value set for exactly `state`, or nullptr.
    const T* exact(ControlState state) const {
        auto it = values_.find(state);
        return it == values_.end() ? nullptr : &it->second;
    }

    // The value shown in `state`: its own, else Normal's, else nullptr.
    const T* resolve(ControlState state) const {
        if (const T* own = exact(state)) {
            return own;
        }
        return exact(ControlState::Normal);
    }

  private:
    std::map<ControlState, T> values_;
};

}  // namespace ui
