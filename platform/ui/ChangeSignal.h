#pragma once

#include <functional>
#include <utility>

namespace ui {

// One listener slot for a model object that something on screen mirrors, such as the items a
// navigation bar shows. The listener re-reads the object when it changes; connecting a new
// listener replaces the old one, since an item is shown by one bar at a time.
class ChangeSignal {
  public:
    using Listener = std::function<void()>;

    void connect(Listener listener) { listener_ = std::move(listener); }
    void disconnect() { listener_ = nullptr; }
    void emit() const {
        if (listener_) {
            auto listener = listener_;  // the listener may reconnect while it runs
            listener();
        }
    }

  private:
    Listener listener_;
};

}  // namespace ui
