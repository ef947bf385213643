#pragma once

#include <functional>

namespace foundation {

// Keeps an observation alive: it ends when the token is cancelled, reassigned or destroyed. A
// token that outlives its notification centre does nothing.
class ObserverToken {
  public:
    ObserverToken() = default;
    explicit ObserverToken(std::function<void()> remove);
    ~ObserverToken();
    ObserverToken(ObserverToken&& other) noexcept;
    ObserverToken& operator=(ObserverToken&& other) noexcept;
    ObserverToken(const ObserverToken&) = delete;
    ObserverToken& operator=(const ObserverToken&) = delete;

    // Ends the observation now; the observer is not called again, not even by a post under way.
    void cancel();
    bool isActive() const { return static_cast<bool>(remove_); }

  private:
    std::function<void()> remove_;
};

}  // namespace foundation
