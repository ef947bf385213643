/*
 * Decodes each path on its first load and returns the stored picture afterwards.
 */
#include "render/ImageCache.h"

namespace render {

ImageCache& ImageCache::shared() {
    static ImageCache cache;
    return cache;
}

std::shared_ptr<const DecodedImage> ImageCache::load(const std::string& path) {
    auto found = entries_.find(path);
    if (found != entries_.end()) {
        return found->second;
    }
    auto decoded = DecodedImage::fromFile(path);
    // A nullptr result is stored too, so failures are not retried.
    entries_.emplace(path, decoded);
    return decoded;
}

}  // namespace render
