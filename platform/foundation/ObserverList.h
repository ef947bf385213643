#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "foundation/ObserverToken.h"

namespace foundation {

// The observers of one event, told in the order they began observing. An observer may stop
// observing (or start another) while the event is being told; one that stopped is not told
// again. A token that outlives the list does nothing, so the list suits static state.
template <typename... Args>
class ObserverList {
  public:
    using Observer = std::function<void(Args...)>;

    [[nodiscard]] ObserverToken add(Observer observer) {
        auto id = entries_->nextId++;
        entries_->observers[id] = std::make_shared<Observer>(std::move(observer));
        std::weak_ptr<Entries> entries = entries_;
        return ObserverToken([entries, id] {
            if (auto live = entries.lock()) {
                live->observers.erase(id);
            }
        });
    }

    void notify(const Args&... args) const {
        auto observers = entries_->observers;
        for (const auto& [id, observer] : observers) {
            if (entries_->observers.count(id) != 0) {
                (*observer)(args...);
            }
        }
    }

  private:
    struct Entries {
        std::map<std::uint64_t, std::shared_ptr<Observer>> observers;
        std::uint64_t nextId = 0;
    };
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace foundation
