#include "map/MapManager.h"

namespace mapkit {

namespace {

struct Record {
    bool refuses = false;
    std::vector<std::string> keys;
};

Record& record() {
    static Record r;
    return r;
}

}  // namespace

MapManager::MapManager() = default;
MapManager::~MapManager() = default;

bool MapManager::start(const std::string& key) {
    record().keys.push_back(key);
    // An empty key is refused as the real engine refuses an unknown one.
    started_ = !record().refuses && !key.empty();
    return started_;
}

void MapManager::setRefusesStart(bool refuses) {
    record().refuses = refuses;
}

const std::vector<std::string>& MapManager::startedKeys() {
    return record().keys;
}

void MapManager::resetForTesting() {
    record() = Record{};
}

}  // namespace mapkit
