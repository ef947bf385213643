#pragma once

#include <string>
#include <vector>

namespace mapkit {

// The map engine's manager. The application starts it once with its access key and keeps it for
// the whole run; geocoding and searches are sent only while a started manager lives (tests of
// screens that search start one too). Starting loads the map data in the background.
//
//   auto manager = std::make_unique<mapkit::MapManager>();
//   if (!manager->start(key)) { /* only logged */ }
class MapManager {
  public:
    MapManager();
    ~MapManager();
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    // Starts the engine with the key; answers whether the engine accepted it. The general
    // delegate of the engine is not supported, so there is no argument for it.
    bool start(const std::string& key);
    bool isStarted() const { return started_; }

    // Whether a started manager lives in the process.
    static bool anyStarted();

    // Test seams: make every later start refuse, and read the keys that starts were given.
    // resetForTesting also resets MapScript.
    static void setRefusesStart(bool refuses);
    static const std::vector<std::string>& startedKeys();
    static void resetForTesting();

  private:
    bool started_ = false;
};

}  // namespace mapkit
