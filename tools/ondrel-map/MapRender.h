#pragma once

#include <map>
#include <ostream>
#include <string>

namespace maptool {

// `ondrel-map render --center LAT,LON --zoom Z --size WxH --out FILE.png`: paints the map view at
// scale 2, complete, as the application shows it, so whoever keeps the data can look at it.
class MapRender {
  public:
    explicit MapRender(std::ostream& err) : err_(err) {}

    // `options` holds the values of --center, --zoom, --size and --out; answers the exit status.
    int run(const std::map<std::string, std::string>& options);

  private:
    std::ostream& err_;
};

}  // namespace maptool
