#pragma once

#include <memory>

#include "map/Geo.h"
#include "map/MapAtlas.h"

namespace maptest {

// The test city "测试市" (tests/platform/map/data): a 4 x 4 grid of roads 1 km apart, rows 0-3
// from south to north (南环路 primary, 建设路 local, 解放路 secondary, 北环路 primary), columns
// 0-3 from west to east (西环路 primary, 人民路 secondary, 胜利路 local, 东环路 primary); the
// elevated 飞虹高架 from the south-west corner to the north-east corner, joined to the ground only
// there; 斜街 crossing 西环路 between its vertices; 短巷 stopping 20 m short of 东环路; districts
// 西区 and 东区 split at column 1.5. Its neighbour "邻市" lies to the east.
inline constexpr double kRowDegrees = 0.008993;
inline constexpr double kColumnDegrees = 0.010385;

inline mapkit::Coordinate gridPoint(double row, double column) {
    return {30.0 + row * kRowDegrees, 110.0 + column * kColumnDegrees};
}

// The fixture atlas, loaded once for the test binary.
std::shared_ptr<const mapkit::MapAtlas> fixtureAtlas();

}  // namespace maptest
