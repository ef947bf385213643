#include "map/OfflinePackageFile.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace mapkit {

namespace {

constexpr int kFormat = 1;

bool isPositiveInt(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<long long>() > 0 &&
           value.get<long long>() <= std::numeric_limits<int>::max();
}

}  // namespace

std::optional<OfflinePackageInfo> OfflinePackageFile::inspect(std::string_view bytes) {
    auto document = nlohmann::json::parse(bytes, nullptr, false);
    if (!document.is_object() || document.value("type", "") != "FeatureCollection" ||
        !document.contains("features") || !document["features"].is_array()) {
        return std::nullopt;
    }
    auto header = document.value("ondrel", nlohmann::json());
    if (!header.is_object()) {
        return std::nullopt;
    }
    auto format = header.value("format", nlohmann::json(kFormat));
    auto cityId = header.value("cityId", nlohmann::json());
    auto name = header.value("name", nlohmann::json());
    auto version = header.value("version", nlohmann::json(1));
    if (format != kFormat || !isPositiveInt(cityId) || !name.is_string() ||
        name.get<std::string>().empty() || !isPositiveInt(version)) {
        return std::nullopt;
    }
    return OfflinePackageInfo{cityId.get<int>(), name.get<std::string>(), version.get<int>()};
}

}  // namespace mapkit
