#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mapkit {

// What a city map file says of itself in its "ondrel" member: the city's id, name and the
// version of its data.
struct OfflinePackageInfo {
    int cityId = 0;
    std::string name;
    int version = 1;
};

// Checks downloaded or imported bytes before they replace anything: only a whole, readable city
// file is a package.
class OfflinePackageFile {
  public:
    OfflinePackageFile() = delete;

    // The file's header when the bytes are a city file that the map reads (CityMapLoader);
    // nothing for anything else (a broken-off download, an error page, another file).
    static std::optional<OfflinePackageInfo> inspect(std::string_view bytes);
};

}  // namespace mapkit
