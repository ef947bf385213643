/*
 * Parses dotted version texts into lists of whole numbers and orders two versions by comparing
 * those numbers part by part, with a missing trailing part read as 0.
 */
#include "service/AppVersion.h"

#include <algorithm>

#include "service/RequestParams.h"

namespace service {

std::optional<AppVersion> AppVersion::parse(const std::string& text) {
    auto parts = RequestParams::parseIntegerList(text, '.');
    // A single negative part makes the whole text fail, even when the list itself parsed.
    if (!parts ||
        std::any_of(parts->begin(), parts->end(), [](long long part) { return part < 0; })) {
        return std::nullopt;
    }
    return AppVersion(std::move(*parts));
}

bool AppVersion::operator<(const AppVersion& other) const {
    // For "2.1" against "2.1.0" the loop runs three times and the third step compares 0 with 0, so
    // neither is less and the versions are equal.
    for (std::size_t i = 0; i < std::max(parts_.size(), other.parts_.size()); ++i) {
        long long mine = i < parts_.size() ? parts_[i] : 0;
        long long theirs = i < other.parts_.size() ? other.parts_[i] : 0;
        if (mine != theirs) {
            return mine < theirs;
        }
    }
    return false;
}

}  // namespace service
