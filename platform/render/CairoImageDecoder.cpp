/*
 * Answers the ui library's image-size queries from the shared image cache and installs one
 * process-wide instance as its decoder.
 */
#include "render/CairoImageDecoder.h"

#include "render/ImageCache.h"

namespace render {

std::optional<ui::Size> CairoImageDecoder::pixelSize(const std::string& path) const {
    auto decoded = ImageCache::shared().load(path);
    if (!decoded) {
        return std::nullopt;
    }
    return decoded->size();
}

void CairoImageDecoder::install() {
    // The function-local static lives for the whole process, so the installed pointer stays valid.
    static const CairoImageDecoder instance;
    ui::ImageDecoder::install(&instance);
}

}  // namespace render
