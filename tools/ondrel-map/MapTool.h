#pragma once

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "map/MapAtlas.h"

namespace maptool {

// The commands of `ondrel-map`, over the map data of a folder:
//   route FROM TO [--repeat N]   the fastest driving route; FROM and TO are "lat,lon" or a
//                                place name (the first place the search finds)
//   search CITY KEYWORD          the first page of places; CITY "-" searches every city
//   geocode POINT                the address of a point
//   check                        every file valid, every road network connected, every place of
//                                the service's demo data inside its city and near a road
//   render --center LAT,LON --zoom Z --size WxH --out FILE.png
//                                the map view painted at scale 2 (MapRender)
//   pinyin                       stores the reading of every searchable name in the header of
//                                each city file (PinyinTable); run after changing the data
// Each takes --json. Answers the process exit status.
class MapTool {
  public:
    MapTool(std::ostream& out, std::ostream& err);

    int run(const std::vector<std::string>& arguments);

  private:
    struct Options {
        bool json = false;
        int repeat = 1;
        std::string demoData;
        std::vector<std::string> words;
        // The values of render's options.
        std::map<std::string, std::string> renderOptions;
    };
    bool parse(const std::vector<std::string>& arguments, Options& options);
    std::optional<mapkit::Coordinate> pointOf(const std::string& text) const;
    int route(const Options& options);
    int search(const Options& options);
    int geocode(const Options& options);
    int writePinyin();
    int usage();

    std::ostream& out_;
    std::ostream& err_;
    std::shared_ptr<const mapkit::MapAtlas> atlas_;
};

}  // namespace maptool
