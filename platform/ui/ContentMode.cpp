/*
 * Computes where an image lands in an image view's bounds for each content mode; every mode but
 * ScaleToFill centres the result.
 */
#include "ui/ContentMode.h"

#include <algorithm>

namespace ui {

namespace {

Rect centred(Size size, const Rect& bounds) {
    return {bounds.midX() - size.width / 2, bounds.midY() - size.height / 2, size.width,
            size.height};
}

}  // namespace

Rect placeContent(ContentMode mode, Size imageSize, const Rect& bounds) {
    if (imageSize.isEmpty() || mode == ContentMode::ScaleToFill) {
        return bounds;
    }
    if (mode == ContentMode::Center) {
        return centred(imageSize, bounds);
    }
    double horizontal = bounds.width() / imageSize.width;
    double vertical = bounds.height() / imageSize.height;
    // AspectFit takes the smaller axis factor so the whole image fits, AspectFill the larger so it
    // covers; e.g. a 200x100 image in 100x100 bounds gives 0.5 and 1, so fit is 100x50 and fill
    // 200x100.
    double factor = mode == ContentMode::AspectFit ? std::min(horizontal, vertical)
                                                   : std::max(horizontal, vertical);
    return centred({imageSize.width * factor, imageSize.height * factor}, bounds);
}

}  // namespace ui
