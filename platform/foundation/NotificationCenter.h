#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/Notification.h"
#include "foundation/ObserverToken.h"

namespace foundation {

// Named broadcasts inside the application. A post is synchronous: observers run on the posting
// thread, in the order they were added, before post returns. Observers added during a post wait
// for the next one; an observer removed during a post is not called afterwards. Thread-safe, and
// observers may add, remove and post from their callbacks.
class NotificationCenter {
  public:
    using Callback = std::function<void(const Notification&)>;

    // The application's centre. It is never destroyed, so that observers may leave it from any
    // destructor, even one that runs as the process exits.
    static NotificationCenter& defaultCenter();

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // Observes `name` for as long as the returned token lives.
    [[nodiscard]] ObserverToken addObserver(std::string name, Callback callback);
    // Observes `name` on behalf of `owner` until removeObserver(owner). The owner is only a key;
    // it is never dereferenced.
    void addObserver(const void* owner, std::string name, Callback callback);
    // Ends every observation made on behalf of `owner`.
    void removeObserver(const void* owner);

    void post(const std::string& name, std::any object = {});

    // Live observations of `name`; for tests.
    std::size_t observerCount(const std::string& name) const;

  private:
    struct Observation;
    struct Registry;

    std::shared_ptr<Observation> add(const void* owner, std::string name, Callback callback);

    std::shared_ptr<Registry> registry_;
};

}  // namespace foundation
