/*
 * Keeps one JPEG per owner in memory: store drops the owner's earlier image and files the new one
 * under a fresh path, image looks one up by path, and clear empties both maps and restarts the
 * count.
 */
#include "service/AvatarStore.h"

namespace service {

std::string AvatarStore::store(const std::string& owner, std::string jpeg) {
    auto previous = pathsByOwner_.find(owner);
    if (previous != pathsByOwner_.end()) {
        imagesByPath_.erase(previous->second);
    }
    // The counter is shared by all owners, so the second upload overall, by owner "7", gets
    // "UploadFile/HeadImg/7-2.jpg", and no path is reused before clear.
    std::string path = std::string(kFolder) + owner + "-" + std::to_string(++uploads_) + ".jpg";
    imagesByPath_[path] = std::move(jpeg);
    pathsByOwner_[owner] = path;
    return path;
}

std::optional<std::string> AvatarStore::image(const std::string& path) const {
    auto found = imagesByPath_.find(path);
    if (found == imagesByPath_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void AvatarStore::clear() {
    imagesByPath_.clear();
    pathsByOwner_.clear();
    uploads_ = 0;
}

}  // namespace service
