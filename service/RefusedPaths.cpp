/*
 * Keeps a count per normalised path under one mutex: refuse sets or clears the count, and
 * takeRefusal spends it.
 */
#include "service/RefusedPaths.h"

#include <algorithm>
#include <cctype>

namespace service {

void RefusedPaths::refuse(const std::string& path, int times) {
    std::scoped_lock lock(mutex_);
    // A count of 0 or below removes the path, so it is answered again.
    if (times > 0) {
        remaining_[keyOf(path)] = times;
    } else {
        remaining_.erase(keyOf(path));
    }
}

bool RefusedPaths::takeRefusal(const std::string& path) {
    std::scoped_lock lock(mutex_);
    auto found = remaining_.find(keyOf(path));
    if (found == remaining_.end()) {
        return false;
    }
    // After refuse(path, 2), two calls answer true and the second removes the entry; a third
    // answers false.
    if (--found->second == 0) {
        remaining_.erase(found);
    }
    return true;
}

std::string RefusedPaths::keyOf(const std::string& path) {
    std::string key = path.starts_with('/') ? path.substr(1) : path;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

}  // namespace service
