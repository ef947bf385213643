/*
 * Runs the shared queue for map searches. admit refuses a search when no map manager has started
 * or a scripted refusal is pending, and take pops scripted answers for each result kind. send
 * gives each request a rising id, stores its delivery in pending_ and schedules it by the delivery
 * mode. run then delivers each pending answer at most once.
 */
#include "map/SearchDispatch.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/RunLoop.h"
#include "map/MapManager.h"

namespace mapkit {

namespace {

constexpr double kDefaultLatency = 0.15;

template <typename Queue>
auto takeFront(Queue& queue) -> std::optional<typename Queue::value_type> {
    if (queue.empty()) {
        return std::nullopt;
    }
    auto front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

SearchDispatch& SearchDispatch::shared() {
    static SearchDispatch dispatch;
    return dispatch;
}

double SearchDispatch::latency() const {
    if (latency_ >= 0) {
        return latency_;
    }
    if (foundation::RunLoop::main().isVirtual()) {
        return 0;
    }
    // The environment value counts only when strtod parses at least one character and the result
    // is not negative. "0.4" gives 0.4 s, while an unparsable or negative value falls back to 0.15
    // s.
    if (const char* configured = std::getenv("ONDREL_MAP_LATENCY"); configured && *configured) {
        char* end = nullptr;
        const double seconds = std::strtod(configured, &end);
        if (end != configured && seconds >= 0) {
            return seconds;
        }
    }
    return kDefaultLatency;
}

bool SearchDispatch::admit(MapScript::Kind kind) {
    if (!MapManager::anyStarted()) {
        return false;
    }
    // Each scripted refusal turns away one search of its kind and is then used up.
    if (int& refusals = refusals_[kind]; refusals > 0) {
        --refusals;
        return false;
    }
    return true;
}

void SearchDispatch::send(MapScript::Request request, std::function<void()> deliverAnswer) {
    const std::uint64_t id = nextId_++;
    request.id = id;
    if (recordings_ > 0) {
        requests_.push_back(request);
    }
    pending_[id] = std::move(deliverAnswer);
    const std::uint64_t epoch = epoch_;
    // The epoch copied here stops matching once epoch_ is bumped, so a fire scheduled before that
    // does nothing.
    auto fire = [this, id, epoch] {
        if (epoch == epoch_) {
            run(id);
        }
    };
    switch (delivery_) {
        case MapScript::Delivery::Timed:
            foundation::RunLoop::main().postAfter(latency(), fire);
            break;
        case MapScript::Delivery::Immediate:
            foundation::RunLoop::main().post(fire);
            break;
        // Nothing is scheduled; the answer waits in pending_ until run is called with its id.
        case MapScript::Delivery::OnDemand:
            break;
    }
}

void SearchDispatch::run(std::uint64_t id) {
    auto found = pending_.find(id);
    if (found == pending_.end()) {
        return;
    }
    // The answer is moved out and erased before it runs, so a second run with the same id finds
    // nothing.
    auto deliverAnswer = std::move(found->second);
    pending_.erase(found);
    markAnswered(id);
    deliverAnswer();
}

void SearchDispatch::markAnswered(std::uint64_t id) {
    // The binary search relies on requests_ being sorted by id, which holds because ids rise and
    // requests are appended in send order; an id that was not recorded is not found, and nothing
    // changes.
    auto request = std::lower_bound(
        requests_.begin(), requests_.end(), id,
        [](const MapScript::Request& each, std::uint64_t wanted) { return each.id < wanted; });
    if (request != requests_.end() && request->id == id) {
        request->answered = true;
    }
}

template <>
std::optional<MapEngine::Answer<DrivingRouteResult>> SearchDispatch::take() {
    return takeFront(routes_);
}

template <>
std::optional<MapEngine::Answer<PlaceSearchResult>> SearchDispatch::take() {
    return takeFront(places_);
}

template <>
std::optional<MapEngine::Answer<ReverseGeocodeResult>> SearchDispatch::take() {
    return takeFront(addresses_);
}

}  // namespace mapkit
