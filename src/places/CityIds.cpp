#include "places/CityIds.h"

#include <map>

namespace places {

namespace {

std::map<std::string, std::string, std::less<>>& idsByName() {
    static std::map<std::string, std::string, std::less<>> ids;
    return ids;
}

}  // namespace

void CityIds::remember(const std::string& name, const std::string& id) {
    if (name.empty() || id.empty() || id == "0") {
        return;
    }
    idsByName()[name] = id;
}

std::optional<std::string> CityIds::find(const std::string& name) {
    const auto& ids = idsByName();
    auto found = ids.find(name);
    return found == ids.end() ? std::nullopt : std::optional(found->second);
}

void CityIds::forgetAll() {
    idsByName().clear();
}

}  // namespace places
