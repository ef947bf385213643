/*
 * Keeps every observation in one shared registry as a shared record of owner key, name and
 * callback. Adding appends under the registry mutex. Posting copies the matching records under the
 * lock and calls them after releasing it, so callbacks may re-enter the centre. Removal, by token
 * or by owner, erases records and clears their active flag, which the copied list checks before
 * each call.
 */
#include "foundation/NotificationCenter.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "foundation/NoDestructor.h"

namespace foundation {

struct NotificationCenter::Observation {
    const void* owner;
    std::string name;
    Callback callback;
    // Cleared on removal, so that a post that took its snapshot earlier skips the observer.
    std::atomic<bool> active{true};
};

// Shared with the tokens (weakly), so that a token outliving its centre is harmless.
struct NotificationCenter::Registry {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Observation>> observations;

    // Runs with the registry mutex held, so a predicate must not call back into the centre.
    template <typename Predicate>
    void removeIf(Predicate matches) {
        std::lock_guard lock(mutex);
        std::erase_if(observations, [&](const std::shared_ptr<Observation>& observation) {
            if (!matches(*observation)) {
                return false;
            }
            observation->active = false;
            return true;
        });
    }
};

NotificationCenter& NotificationCenter::defaultCenter() {
    // Screens leave the centre from their destructors, and at exit some of them go only as the
    // process tears its statics down: the centre is never destroyed, so it is always there.
    static NoDestructor<NotificationCenter> center;
    return *center;
}

NotificationCenter::NotificationCenter() : registry_(std::make_shared<Registry>()) {}

NotificationCenter::~NotificationCenter() = default;

// Shared by both addObserver forms; appending at the end is what gives posts their adding order.
std::shared_ptr<NotificationCenter::Observation> NotificationCenter::add(const void* owner,
                                                                         std::string name,
                                                                         Callback callback) {
    auto observation = std::make_shared<Observation>();
    observation->owner = owner;
    observation->name = std::move(name);
    observation->callback = std::move(callback);
    std::lock_guard lock(registry_->mutex);
    registry_->observations.push_back(observation);
    return observation;
}

ObserverToken NotificationCenter::addObserver(std::string name, Callback callback) {
    // Token observations carry a null owner, and removeObserver ignores null, so only the token
    // can end them.
    auto observation = add(nullptr, std::move(name), std::move(callback));
    // Both captures are weak: once the centre is gone the registry lock fails and the token does
    // nothing. A record already removed is simply not found, since matching is by its address.
    return ObserverToken([registry = std::weak_ptr<Registry>(registry_),
                          target = std::weak_ptr<Observation>(observation)] {
        auto locked = registry.lock();
        auto observation = target.lock();
        if (locked && observation) {
            locked->removeIf([&](const Observation& each) { return &each == observation.get(); });
        }
    });
}

void NotificationCenter::addObserver(const void* owner, std::string name, Callback callback) {
    add(owner, std::move(name), std::move(callback));
}

void NotificationCenter::removeObserver(const void* owner) {
    if (owner) {
        registry_->removeIf([owner](const Observation& each) { return each.owner == owner; });
    }
}

void NotificationCenter::post(const std::string& name, std::any object) {
    std::vector<std::shared_ptr<Observation>> receivers;
    {
        // The snapshot is taken under the lock and the callbacks run without it, so an observer
        // added during this post is not in the list and is first called on the next post.
        std::lock_guard lock(registry_->mutex);
        for (const auto& observation : registry_->observations) {
            if (observation->name == name) {
                receivers.push_back(observation);
            }
        }
    }
    const Notification notification{name, std::move(object)};
    for (const auto& receiver : receivers) {
        // Checked just before each call, so an earlier callback that removes a later observer
        // prevents that later call.
        if (receiver->active) {
            receiver->callback(notification);
        }
    }
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    std::lock_guard lock(registry_->mutex);
    // Removed records are erased at once, so this counts only live observations, token and owner
    // ones alike.
    return static_cast<std::size_t>(
        std::count_if(registry_->observations.begin(), registry_->observations.end(),
                      [&](const auto& observation) { return observation->name == name; }));
}

}  // namespace foundation
