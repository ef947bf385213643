/*
 * Builds the search index for one city map. Each place of interest, each named road once per
 * district it crosses, each district and the city itself becomes an Entry holding its normalised
 * name, its pinyin, a class order and its distance from the city centre; places of interest also
 * keep a normalised address. Every searchable text of an entry, including the spellings of other
 * readings, goes into grams_ under the entry's position in entries_. match then asks grams_ for
 * candidate ids and ranks each candidate with rankOf, dropping those that meet no test.
 */
#include "map/PlaceIndex.h"

#include <map>
#include <optional>

#include "map/SearchText.h"

namespace mapkit {

namespace {

// Roads, districts and the city take orders past the last PoiClass, so only a place of interest
// has an order below kRoadOrder, which add relies on.
constexpr int kRoadOrder = static_cast<int>(PoiClass::Other) + 1;
constexpr int kDistrictOrder = kRoadOrder + 1;
constexpr int kCityOrder = kRoadOrder + 2;

// The length in bytes of the UTF-8 sequence that starts with this byte.
std::size_t sequenceLength(unsigned char lead) {
    // A lead byte under 0x80 gives 1, and 0xE4 gives 3.
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Whether every character of the keyword appears in the name, in order.
bool inOrder(const std::string& name, const std::string& keyword) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < keyword.size();) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(keyword[i]));
        // Each character is searched for as its whole byte sequence, starting just after the
        // previous match, so a match always begins on a character boundary.
        const std::size_t at = name.find(keyword.data() + i, from, length);
        if (at == std::string::npos) {
            return false;
        }
        from = at + length;
        i += length;
    }
    return true;
}

std::optional<PlaceIndex::Rank> rankOf(const PlaceIndex::Entry& entry, const std::string& keyword,
                                       bool latin) {
    using Rank = PlaceIndex::Rank;
    const std::string& name = entry.normalName;
    // The tests are tried from the closest match down, and the first that holds gives the rank.
    if (name == keyword) {
        return Rank::ExactName;
    }
    const std::size_t at = name.find(keyword);
    if (at == 0) {
        return Rank::NamePrefix;
    }
    if (at != std::string::npos) {
        return Rank::NameContains;
    }
    // More than three bytes rules out a single three-byte UTF-8 character, so the in-order test
    // needs at least two characters.
    if (!latin && keyword.size() > 3 && inOrder(name, keyword)) {
        return Rank::NameInOrder;
    }
    if (latin && entry.pinyin.spelledFromASyllable(keyword)) {
        return Rank::PinyinSyllables;
    }
    // A one-letter keyword has already matched above if any syllable starts with that letter, so
    // initials are tried only from two letters.
    if (latin && keyword.size() >= 2 && entry.pinyin.holdsInitials(keyword)) {
        return Rank::PinyinInitials;
    }
    // The address is empty for roads, districts and the city, so only places of interest can match
    // here.
    if (!entry.normalAddress.empty() && entry.normalAddress.find(keyword) != std::string::npos) {
        return Rank::AddressContains;
    }
    return std::nullopt;
}

double lengthOf(const Polyline& line) {
    double total = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        total += distanceMetres(line[i - 1], line[i]);
    }
    return total;
}

// The point halfway along a line.
Coordinate middleOf(const Polyline& line) {
    // Takes each whole piece off half the length until it reaches the piece that holds the middle,
    // then interpolates inside it: pieces of 30 m and 50 m give 40, which lies 10 m into the
    // second piece, so t is 0.2.
    double left = lengthOf(line) / 2;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double piece = distanceMetres(line[i - 1], line[i]);
        if (piece >= left && piece > 0) {
            const double t = left / piece;
            return {line[i - 1].latitude + t * (line[i].latitude - line[i - 1].latitude),
                    line[i - 1].longitude + t * (line[i].longitude - line[i - 1].longitude)};
        }
        left -= piece;
    }
    // A single point, or a line of zero length, gives its first point.
    return line.front();
}

}  // namespace

PlaceIndex::PlaceIndex(const CityMap& city) {
    // An id is the city id, a letter for the kind and a running number: "31-p0" is the first place
    // of interest, "31-d2" the third district and "31-c" the city.
    const std::string prefix = std::to_string(city.cityId) + "-";
    int number = 0;
    for (const Poi& poi : city.pois) {
        add({prefix + "p" + std::to_string(number++), poi.name, poi.address, city.name,
             poi.district, poi.location},
            static_cast<int>(poi.poiClass), city);
    }
    addRoads(city);
    number = 0;
    for (const District& district : city.districts) {
        add({prefix + "d" + std::to_string(number++), district.name, city.name, city.name,
             district.name, district.label},
            kDistrictOrder, city);
    }
    add({prefix + "c", city.name, "", city.name, "", city.center}, kCityOrder, city);
}

// A road is listed once in each district it runs through, at the middle of its longest run of
// points there; a person picks "南京西路" in 静安区 or in 黄浦区.
void PlaceIndex::addRoads(const CityMap& city) {
    // Keyed by road name and district name and holding the longest run's length and midpoint;
    // being a std::map, it also numbers the road ids in key order.
    std::map<std::pair<std::string, std::string>, std::pair<double, Coordinate>> longest;
    auto keep = [&](const std::string& road, const District* district, const Polyline& run) {
        const double metres = lengthOf(run);
        auto& best = longest[{road, district ? district->name : ""}];
        // With >=, a later run of equal length replaces an earlier one.
        if (metres >= best.first) {
            best = {metres, middleOf(run)};
        }
    };
    for (const Road& road : city.roads) {
        if (road.name.empty()) {
            continue;
        }
        Polyline run;
        const District* runDistrict = nullptr;
        for (const Coordinate& point : road.line) {
            const District* district = city.districtAt(point);
            // A run closes when the district changes, so a road through A, then B, then A again
            // gives two runs in A, and only the longer one counts.
            if (!run.empty() && district != runDistrict) {
                keep(road.name, runDistrict, run);
                run.clear();
            }
            runDistrict = district;
            run.push_back(point);
        }
        // The last run has no district change to close it, so it is kept here.
        keep(road.name, runDistrict, run);
    }
    int number = 0;
    for (const auto& [key, value] : longest) {
        add({std::to_string(city.cityId) + "-r" + std::to_string(number++), key.first, key.second,
             city.name, key.second, value.second},
            kRoadOrder, city);
    }
}

void PlaceIndex::add(Place place, int classOrder, const CityMap& city) {
    const auto& readings = city.pinyin;
    const Coordinate centre = city.center;
    Entry entry;
    entry.normalName = SearchText::normalize(place.name);
    // Only a place's street address is searched; a road's or a district's address merely names
    // the area around it, which would make every road match the district's name.
    if (classOrder < kRoadOrder) {
        entry.normalAddress = SearchText::normalize(place.address);
    }
    // Pinyin stored with the city for this normalised name is preferred; otherwise it is worked
    // out from the text.
    const auto stored = readings.find(entry.normalName);
    entry.pinyin = stored != readings.end() ? SearchText::pinyinOf(entry.normalName, stored->second)
                                            : SearchText::pinyinOf(entry.normalName);
    entry.classOrder = classOrder;
    entry.centreMetres = distanceMetres(place.location, centre);
    entry.place = std::move(place);
    // The id is the entry's position once it is pushed, and match uses that id to index entries_.
    const auto id = static_cast<std::uint32_t>(entries_.size());
    for (const std::string* text :
         {&entry.normalName, &entry.normalAddress, &entry.pinyin.full, &entry.pinyin.initials}) {
        grams_.add(id, *text);
    }
    // The texts of the other readings are indexed too, so a keyword spelt in another reading still
    // finds the entry among the candidates.
    for (const std::string& text : entry.pinyin.otherSpellings()) {
        grams_.add(id, text);
    }
    entries_.push_back(std::move(entry));
}

void PlaceIndex::match(const std::string& keyword, std::vector<Match>& matches) const {
    const bool latin = SearchText::isLatin(keyword);
    // grams_ only narrows the field; rankOf decides, and a candidate that passes no test is
    // dropped.
    for (std::uint32_t id : grams_.candidates(keyword, latin)) {
        const Entry& entry = entries_[id];
        if (auto rank = rankOf(entry, keyword, latin)) {
            matches.push_back({&entry, *rank});
        }
    }
}

}  // namespace mapkit
