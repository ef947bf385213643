#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>

#include "map/Address.h"
#include "map/DrivingRoute.h"
#include "map/Place.h"
#include "map/SearchError.h"

namespace mapkit {

// How searches are answered, and the seam through which tests script them. Every answer reaches
// its delegate on the main run loop after the search call has returned, never inside it:
// - Timed (the default): after a small latency, 0.15 s ($ONDREL_MAP_LATENCY overrides) on the
//   real clock and none on a test's virtual clock (the next turn of the run loop), unless
//   `setLatency` sets one;
// - Immediate: on the next turn of the run loop;
// - OnDemand: held until `deliver(id)` or `deliverAll()`, so a test chooses the order.
// Answers of the same due time arrive in send order. A scripted answer (first in, first out per
// kind) wins over the map data; an injected error is a scripted answer with that code.
//
//   mapkit::MapScript::Recording recording;
//   mapkit::MapScript::setDelivery(mapkit::MapScript::Delivery::OnDemand);
//   form.measureRoute();                                   // sends a route search
//   mapkit::MapScript::answerRoute({}, mapkit::SearchError::ResultNotFound);  // for the next one
//   mapkit::MapScript::deliver(mapkit::MapScript::requests().back().id);
class MapScript {
  public:
    MapScript() = delete;

    enum class Delivery { Timed, Immediate, OnDemand };
    enum class Kind { Route, Places, ReverseGeocode };

    // A search that was sent, as the test reads it.
    struct Request {
        std::uint64_t id = 0;
        Kind kind = Kind::Route;
        DrivingRoutePlan plan;    // Route
        CitySearchOption option;  // Places
        Coordinate point;         // ReverseGeocode
        bool answered = false;
    };

    static void setDelivery(Delivery delivery);
    static Delivery delivery();
    // Timed delivery's latency in seconds, on either clock (a negative value: the default).
    static void setLatency(double seconds);

    static void answerRoute(DrivingRouteResult result, SearchError error = SearchError::None);
    static void answerPlaces(PlaceSearchResult result, SearchError error = SearchError::None);
    static void answerReverseGeocode(ReverseGeocodeResult result,
                                     SearchError error = SearchError::None);
    // The next `count` searches of the kind are refused: their start answers false.
    static void refuseNext(Kind kind, int count = 1);

    // While one lives, every search sent is kept for `requests()`; the product makes none, so it
    // keeps no record of its searches however long it runs. A reset empties the record but
    // keeps it going.
    class Recording {
      public:
        Recording();
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
    };

    // Every search sent since the last reset while a Recording lived, oldest first. Throws
    // std::logic_error when no Recording lives, so that a test that forgot to make one fails
    // instead of reading an empty record.
    static const std::deque<Request>& requests();
    // OnDemand: delivers one held answer now; false when there is none of that id.
    static bool deliver(std::uint64_t id);
    // OnDemand: delivers every held answer in send order; answers how many.
    static std::size_t deliverAll();
    static std::size_t heldCount();

    // Map data from another folder (a fixture city) instead of the project's.
    static void setDataDirectory(const std::filesystem::path& folder);

    // Back to Timed delivery, no scripted answers, refusals, held answers or requests, the
    // default data. Recordings that live go on recording.
    static void reset();
};

}  // namespace mapkit
