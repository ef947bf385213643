#include "map/MapManager.h"

#include "map/MapScript.h"

namespace mapkit {

namespace {

struct Record {
    bool refuses = false;
    std::vector<std::string> keys;
};

// Started managers alive now; not reset between tests, since it follows the managers' lives.
int startedCount = 0;

Record& record() {
    static Record r;
    return r;
}

}  // namespace

MapManager::MapManager() = default;
MapManager::~MapManager() {
    if (started_) {
        --startedCount;
    }
}

bool MapManager::start(const std::string& key) {
    record().keys.push_back(key);
    if (started_) {
        return true;
    }
    // An empty key is refused as the real engine refuses an unknown one.
    started_ = !record().refuses && !key.empty();
    if (started_) {
        // The data is not loaded here: the launch does not wait for it, nor the exit of a
        // person who never reaches a map. The first map view or search loads it.
        ++startedCount;
    }
    return started_;
}

bool MapManager::anyStarted() {
    return startedCount > 0;
}

void MapManager::setRefusesStart(bool refuses) {
    record().refuses = refuses;
}

const std::vector<std::string>& MapManager::startedKeys() {
    return record().keys;
}

void MapManager::resetForTesting() {
    record() = Record{};
    MapScript::reset();
}

}  // namespace mapkit
