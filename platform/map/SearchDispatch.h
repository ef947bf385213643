#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "map/MapEngine.h"
#include "map/MapScript.h"

namespace mapkit {

// The one queue through which every map search is sent and answered (see MapScript for the
// rules). Main thread only.
class SearchDispatch {
  public:
    static SearchDispatch& shared();

    // Sends a search: refused (false) without a started map manager or when a refusal was
    // scripted; otherwise recorded (while a test records), answered by the next scripted answer of
    // its kind or else by `compute` (the map data), and delivered later through `deliver`.
    template <typename Result, typename Compute, typename Deliver>
    bool search(MapScript::Request request, Compute&& compute, Deliver deliver) {
        if (!admit(request.kind)) {
            return false;
        }
        std::optional<MapEngine::Answer<Result>> answer = take<Result>();
        if (!answer) {
            answer = compute();
        }
        send(request, [deliver = std::move(deliver), answer = std::move(*answer)] {
            deliver(answer.result, answer.error);
        });
        return true;
    }

  private:
    friend class MapScript;

    bool admit(MapScript::Kind kind);
    void send(MapScript::Request request, std::function<void()> deliverAnswer);
    template <typename Result>
    std::optional<MapEngine::Answer<Result>> take();
    double latency() const;
    void run(std::uint64_t id);
    void markAnswered(std::uint64_t id);

    MapScript::Delivery delivery_ = MapScript::Delivery::Timed;
    double latency_ = -1;
    std::deque<MapEngine::Answer<DrivingRouteResult>> routes_;
    std::deque<MapEngine::Answer<PlaceSearchResult>> places_;
    std::deque<MapEngine::Answer<ReverseGeocodeResult>> addresses_;
    std::map<MapScript::Kind, int> refusals_;
    // Kept only while a MapScript::Recording lives; ids rise in send order.
    int recordings_ = 0;
    std::deque<MapScript::Request> requests_;
    // The answers not yet delivered, by id: only the searches in flight.
    std::map<std::uint64_t, std::function<void()>> pending_;
    std::uint64_t nextId_ = 1;
    // Bumped by reset, so answers scheduled before it are dropped.
    std::uint64_t epoch_ = 0;
};

template <>
std::optional<MapEngine::Answer<DrivingRouteResult>> SearchDispatch::take();
template <>
std::optional<MapEngine::Answer<PlaceSearchResult>> SearchDispatch::take();
template <>
std::optional<MapEngine::Answer<ReverseGeocodeResult>> SearchDispatch::take();

}  // namespace mapkit
