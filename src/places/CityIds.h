#pragma once

#include <optional>
#include <string>

namespace places {

// The service's ids of the cities by name, as the answers of this run have told them: the city
// lists, the level lists of a named city and the id looked up by name. A screen that must name a
// city by id before its own answer has come asks here for the city it shows.
//
//   places::CityIds::remember("上海市", "1");         // from an answer that paired them
//   auto id = places::CityIds::find(cityAddressName);  // none while no answer told it
class CityIds {
  public:
    CityIds() = delete;

    // Keeps the pairing; an empty name, an empty id or the id 0 (a city out of service) is
    // no id to ask with and is not kept.
    static void remember(const std::string& name, const std::string& id);
    static std::optional<std::string> find(const std::string& name);
    // Forgets every pairing (a new run, between tests).
    static void forgetAll();
};

}  // namespace places
