/*
 * Checks map data and the service's demo data, and gathers each finding as a line of text. The
 * constructor does all the work: it starts the problem list with the load errors, summarises and
 * checks every city of the atlas, then reads the demo data into places and checks each one against
 * the atlas. report only writes what was gathered. A place must lie in the city it names before
 * its road distance and reverse geocoding are looked at.
 */
#include "MapCheck.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "map/CityEngine.h"
#include "map/MapEngine.h"

namespace maptool {

namespace {

using nlohmann::json;

std::string cityLabel(const mapkit::CityMap& city) {
    return std::to_string(city.cityId) + " " + city.name;
}

// The value of a key that the demo data writes as a number in a text.
double numberIn(const json& record, const char* key) {
    // A number is taken as it is and a text such as "31.23" goes through atof; a missing key,
    // another type or a text that is no number all give 0.
    const auto found = record.find(key);
    if (found == record.end()) {
        return 0;
    }
    if (found->is_number()) {
        return found->get<double>();
    }
    return found->is_string() ? std::atof(found->get<std::string>().c_str()) : 0;
}

std::string textIn(const json& record, const char* key) {
    const auto found = record.find(key);
    // Missing keys and values that are not texts give an empty text.
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

// The roads of a network that are cut off from its largest part, by name.
std::set<std::string> cutOffRoads(const mapkit::CityMap& city, const mapkit::RoadGraph& graph) {
    // Union-find over junctions: each junction starts as its own root.
    std::vector<std::uint32_t> parent(graph.nodeCount());
    std::iota(parent.begin(), parent.end(), 0u);
    auto root = [&](std::uint32_t n) {
        while (parent[n] != n) {
            // Path halving: each step points n at its grandparent, which keeps later lookups
            // short.
            n = parent[n] = parent[parent[n]];
        }
        return n;
    };
    for (const auto& edge : graph.edges()) {
        // Joining the two ends of each edge means that, once every edge is joined, two junctions
        // share a root exactly when a road path connects them.
        parent[root(edge.from)] = root(edge.to);
    }
    std::map<std::uint32_t, std::size_t> sizes;
    for (std::uint32_t n = 0; n < graph.nodeCount(); ++n) {
        ++sizes[root(n)];
    }
    std::uint32_t largest = 0;
    std::size_t largestSize = 0;
    // Only a strictly larger size takes over, so on a tie the part with the smallest root number
    // wins, because std::map iterates in key order.
    for (const auto& [component, size] : sizes) {
        if (size > largestSize) {
            largest = component;
            largestSize = size;
        }
    }
    std::set<std::string> roads;
    for (const auto& edge : graph.edges()) {
        // The two ends of an edge share a root, so testing from is enough. With 10 junctions in
        // parts of 7 and 3, the roads among the 3 are listed, each name once.
        if (root(edge.from) != largest) {
            const std::string& name = city.roads[edge.road].name;
            roads.insert(name.empty() ? "(unnamed)" : name);
        }
    }
    return roads;
}

}  // namespace

MapCheck::MapCheck(const mapkit::MapAtlas& atlas, std::vector<std::string> loadErrors,
                   const std::string& demoDataPath)
    : atlas_(atlas), problems_(std::move(loadErrors)) {
    for (const auto& city : atlas.cities()) {
        checkCity(*city);
    }
    for (const auto& place : readDemoData(demoDataPath)) {
        checkServicePlace(place);
        ++servicePlaces_;
    }
}

void MapCheck::checkCity(const mapkit::CityMap& city) {
    const auto& graph = atlas_.engine(city).graph();
    summaries_.push_back(cityLabel(city) + " version " + std::to_string(city.version) + ": " +
                         std::to_string(city.districts.size()) + " districts, " +
                         std::to_string(city.roads.size()) + " roads (" +
                         std::to_string(graph.nodeCount()) + " junctions), " +
                         std::to_string(city.pois.size()) + " places");
    checkNetwork(city);
    for (const auto& poi : city.pois) {
        // A place whose district field is empty counts as lying outside every district.
        if (poi.district.empty()) {
            problems_.push_back(cityLabel(city) + ": place " + poi.name + " lies in no district");
        }
    }
}

void MapCheck::checkNetwork(const mapkit::CityMap& city) {
    const auto& graph = atlas_.engine(city).graph();
    const int parts = graph.componentCount();
    // One part is a connected network and adds no problem line.
    if (parts == 1) {
        return;
    }
    std::string roads;
    for (const auto& name : cutOffRoads(city, graph)) {
        roads += (roads.empty() ? "" : ", ") + name;
    }
    problems_.push_back(cityLabel(city) + ": the road network is in " + std::to_string(parts) +
                        " parts; cut off: " + roads);
}

std::vector<MapCheck::ServicePlace> MapCheck::readDemoData(const std::string& path) {
    std::ifstream in(path);
    // Parsing without exceptions: a malformed file gives a discarded value instead of throwing.
    json data = json::parse(in, nullptr, false);
    if (!in || data.is_discarded() || !data.is_object()) {
        problems_.push_back("cannot read the service's demo data " + path);
        return {};
    }
    std::vector<ServicePlace> places;
    // A missing list reads as empty, so a file without stations still has its addresses checked.
    for (const auto& station : data.value("stations", json::array())) {
        places.push_back(
            {"station " + textIn(station, "TS_MACHINESTATIONNAME"),
             textIn(station, "CT_NAME"),
             textIn(station, "TS_STATIONADDRESS"),
             {numberIn(station, "TS_STATIONLAT"), numberIn(station, "TS_STATIONLONG")}});
    }
    for (const char* list : {"addresses", "personalAddresses"}) {
        for (const auto& address : data.value(list, json::array())) {
            const std::string text = textIn(address, "OUA_BOOKINGADDRESS");
            std::string city;
            // The city is the atlas city whose name starts the address text. When several names
            // match, the last one in atlas order is kept; when none matches, the city stays empty.
            for (const auto& known : atlas_.cities()) {
                if (text.starts_with(known->name)) {
                    city = known->name;
                }
            }
            places.push_back(
                {"common address " + text,
                 city,
                 text,
                 {numberIn(address, "OUA_BOOKINGLAT"), numberIn(address, "OUA_BOOKINGLONG")}});
        }
    }
    return places;
}

void MapCheck::checkServicePlace(const ServicePlace& place) {
    const mapkit::CityMap* city = atlas_.cityAt(place.point);
    // A point outside every city, or in a city other than the one the service names, ends the
    // check here, because the road distance and the geocoding are looked up in that city.
    if (!city || city->name != place.city) {
        problems_.push_back(place.what + " lies " +
                            (city ? "in " + city->name : std::string("in no city")) + ", not in " +
                            (place.city.empty() ? "a mapped city" : place.city));
        return;
    }
    const auto& segments = atlas_.engine(*city).graph().segments();
    // The nearest-segment search is limited to kNearRoadMetres, so a null segment means there is
    // no road within that distance.
    if (!segments.nearest(place.point, kNearRoadMetres).segment) {
        problems_.push_back(place.what + " is more than 300 m from any road");
    }
    const auto address = mapkit::MapEngine::reverseGeocode(atlas_, place.point).result.address;
    // The comparison is exact text equality, so any difference in wording counts as a problem.
    if (address != place.address) {
        problems_.push_back(place.what + " geocodes to " + address + ", the service says " +
                            place.address);
    }
}

int MapCheck::report(std::ostream& out, bool asJson) const {
    if (asJson) {
        // ordered_json keeps the keys in the order written here instead of sorting them.
        nlohmann::ordered_json answer = {{"ok", problems_.empty()},
                                         {"cities", summaries_},
                                         {"servicePlaces", servicePlaces_},
                                         {"problems", problems_}};
        out << answer.dump(2) << "\n";
    } else {
        for (const auto& line : summaries_) {
            out << line << "\n";
        }
        out << servicePlaces_ << " places of the service's demo data checked\n";
        for (const auto& line : problems_) {
            out << "problem: " << line << "\n";
        }
        out << (problems_.empty() ? "ok" : std::to_string(problems_.size()) + " problems") << "\n";
    }
    // The exit status depends only on the problems, not on the output format.
    return problems_.empty() ? 0 : 1;
}

}  // namespace maptool
