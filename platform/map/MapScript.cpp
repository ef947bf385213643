/*
 * Implements the test seam by reading and writing the one shared SearchDispatch. The setters fill
 * its delivery mode, latency, answer queues and refusal counts, and the deliver calls run its held
 * answers. Recording objects share one counter that decides whether requests are kept. reset
 * rebuilds the dispatch, and it reloads map data only after setDataDirectory was given a non-empty
 * folder.
 */
#include "map/MapScript.h"

#include <stdexcept>

#include "map/MapData.h"
#include "map/SearchDispatch.h"

namespace mapkit {

void MapScript::setDelivery(Delivery delivery) {
    SearchDispatch::shared().delivery_ = delivery;
}

MapScript::Delivery MapScript::delivery() {
    return SearchDispatch::shared().delivery_;
}

void MapScript::setLatency(double seconds) {
    SearchDispatch::shared().latency_ = seconds;
}

void MapScript::answerRoute(DrivingRouteResult result, SearchError error) {
    SearchDispatch::shared().routes_.push_back({std::move(result), error});
}

void MapScript::answerPlaces(PlaceSearchResult result, SearchError error) {
    SearchDispatch::shared().places_.push_back({std::move(result), error});
}

void MapScript::answerReverseGeocode(ReverseGeocodeResult result, SearchError error) {
    SearchDispatch::shared().addresses_.push_back({std::move(result), error});
}

void MapScript::refuseNext(Kind kind, int count) {
    // Counts add up: refuseNext(Route, 2) then refuseNext(Route) refuses the next three route
    // searches.
    SearchDispatch::shared().refusals_[kind] += count;
}

MapScript::Recording::Recording() {
    ++SearchDispatch::shared().recordings_;
}

MapScript::Recording::~Recording() {
    auto& dispatch = SearchDispatch::shared();
    // Nested recordings share one record; only the last one to end clears it, so an inner one
    // ending leaves the outer one's record intact.
    if (--dispatch.recordings_ == 0) {
        dispatch.requests_.clear();
    }
}

const std::deque<MapScript::Request>& MapScript::requests() {
    const auto& dispatch = SearchDispatch::shared();
    if (dispatch.recordings_ == 0) {
        throw std::logic_error("MapScript::requests() needs a MapScript::Recording");
    }
    return dispatch.requests_;
}

bool MapScript::deliver(std::uint64_t id) {
    auto& dispatch = SearchDispatch::shared();
    // An id that was already delivered, or never held, runs nothing.
    if (dispatch.pending_.count(id) == 0) {
        return false;
    }
    dispatch.run(id);
    return true;
}

std::size_t MapScript::deliverAll() {
    auto& dispatch = SearchDispatch::shared();
    std::size_t delivered = 0;
    // An answer may send a new search; that one waits for the next call.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, answer] : dispatch.pending_) {
        ids.push_back(id);
    }
    for (std::uint64_t id : ids) {
        // An id may have left the held set while earlier answers ran; it is then skipped and not
        // counted.
        if (dispatch.pending_.count(id) > 0) {
            dispatch.run(id);
            ++delivered;
        }
    }
    return delivered;
}

std::size_t MapScript::heldCount() {
    return SearchDispatch::shared().pending_.size();
}

namespace {

// Whether the tests pointed the data elsewhere: only then does a reset reload the default data,
// so the many resets between screen tests keep the loaded atlas.
bool dataMoved = false;

}  // namespace

void MapScript::setDataDirectory(const std::filesystem::path& folder) {
    MapData::setDirectory(folder);
    // An empty folder marks the data as back at the default, so the next reset keeps what is
    // loaded.
    dataMoved = !folder.empty();
}

void MapScript::reset() {
    auto& dispatch = SearchDispatch::shared();
    const std::uint64_t epoch = dispatch.epoch_ + 1;
    const std::uint64_t nextId = dispatch.nextId_;
    const int recordings = dispatch.recordings_;
    // Ids keep counting across the reset and the epoch moves on by one. The live recording count
    // survives, so each Recording's destructor still brings it to zero and clears the record.
    dispatch = SearchDispatch();
    dispatch.epoch_ = epoch;
    dispatch.nextId_ = nextId;
    dispatch.recordings_ = recordings;
    if (dataMoved) {
        MapData::reset();
        dataMoved = false;
    }
}

}  // namespace mapkit
