/*
 * Loads the two fixture city files once into an atlas shared by the tests of the binary.
 */
#include "FixtureCity.h"

#include "map/CityMapLoader.h"

namespace maptest {

std::shared_ptr<const mapkit::MapAtlas> fixtureAtlas() {
    // A function-local static is initialised once, on the first call, even with concurrent
    // callers, so later calls return the same atlas.
    static const std::shared_ptr<const mapkit::MapAtlas> atlas = [] {
        const std::filesystem::path folder =
            std::filesystem::path(ONDREL_MAP_FIXTURE_DIR) / "cities";
        std::vector<std::shared_ptr<const mapkit::CityMap>> cities;
        for (const char* file : {"990000.geojson", "990100.geojson"}) {
            cities.push_back(mapkit::CityMapLoader::loadFile(folder / file).city);
        }
        return std::make_shared<const mapkit::MapAtlas>(std::move(cities),
                                                        std::vector<mapkit::LandArea>{}, 1);
    }();
    return atlas;
}

}  // namespace maptest
