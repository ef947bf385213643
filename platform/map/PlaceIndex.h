#pragma once

#include <string>
#include <vector>

#include "map/CityMap.h"
#include "map/Pinyin.h"
#include "map/Place.h"
#include "map/TextGramIndex.h"

namespace mapkit {

// The searchable names of one city: its places, each named road once per district, its
// districts and the city itself, with their folded forms and pinyin.
class PlaceIndex {
  public:
    // How well a name matches, best first.
    enum class Rank {
        ExactName,
        NamePrefix,
        NameContains,
        NameInOrder,  // the keyword's characters appear in order: "浦东机场" in "上海浦东国际机场"
        PinyinSyllables,  // "pudong" from a syllable of "shanghaipudongguojijichang"
        PinyinInitials,   // "pdjc" in "shpdgjjc"
        AddressContains,
    };

    struct Entry {
        Place place;
        int classOrder = 0;  // places by their class, then roads, districts, the city
        double centreMetres = 0;
        std::string normalName;
        std::string normalAddress;
        Pinyin pinyin;
    };
    struct Match {
        const Entry* entry = nullptr;
        Rank rank = Rank::ExactName;
    };

    explicit PlaceIndex(const CityMap& city);

    // Appends the entries matching a normalised keyword, in entry order. Only the entries that
    // hold the keyword's characters are ranked, so a keystroke does not read the whole city.
    void match(const std::string& keyword, std::vector<Match>& matches) const;

    const std::vector<Entry>& entries() const { return entries_; }

  private:
    // The entry's pinyin is the city's stored reading of its name, else transliterated, with the
    // other readings of its characters read more than one way.
    void add(Place place, int classOrder, const CityMap& city);
    void addRoads(const CityMap& city);

    std::vector<Entry> entries_;
    TextGramIndex grams_;
};

}  // namespace mapkit
