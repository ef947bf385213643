/*
 * Shared helpers for the render tests, for testing pixels and searching a bitmap. PixelBox
 * describes a half-open area of device pixels by its edges. countPixels and inkBounds walk the box
 * row by row, applying a PixelTest to each pixel of the bitmap. isColor and isDark are the usual
 * tests passed in.
 */
#pragma once

#include <functional>
#include <optional>

#include "render/Bitmap.h"
#include "render/Renderer.h"
#include "ui/Color.h"

namespace rendertest {

// A rectangle of device pixels, half-open like ui::Rect.
struct PixelBox {
    // Unlike ui::Rect, the box holds its right and bottom edges rather than a width and height,
    // and those edges are excluded.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

using PixelTest = std::function<bool(const render::Pixel&)>;

inline bool isDark(const render::Pixel& p) {
    // Requires some opacity, so a fully transparent black pixel is not counted as dark.
    return p.alpha > 0 && p.red < 100 && p.green < 100 && p.blue < 100;
}

inline bool isColor(const render::Pixel& p, const ui::Color& c, int tolerance = 2) {
    // Each channel may differ by up to the tolerance, but alpha must be exactly 255. The colour's
    // own alpha is ignored, so translucent pixels never match.
    return std::abs(p.red - c.r255()) <= tolerance && std::abs(p.green - c.g255()) <= tolerance &&
           std::abs(p.blue - c.b255()) <= tolerance && p.alpha == 255;
}

inline int countPixels(const render::Bitmap& bitmap, PixelBox box, const PixelTest& test) {
    // An empty or inverted box visits no pixel and gives 0.
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            count += test(bitmap.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The smallest box holding every pixel of `box` that passes `test`; none when no pixel does.
inline std::optional<PixelBox> inkBounds(const render::Bitmap& bitmap, PixelBox box,
                                         const PixelTest& test) {
    std::optional<PixelBox> found;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (!test(bitmap.pixel(x, y))) {
                continue;
            }
            if (!found) {
                // The first pixel that passes seeds a one-pixel box; later hits widen it.
                found = PixelBox{x, y, x + 1, y + 1};
            }
            found->left = std::min(found->left, x);
            found->top = std::min(found->top, y);
            found->right = std::max(found->right, x + 1);
            found->bottom = std::max(found->bottom, y + 1);
        }
    }
    return found;
}

inline PixelBox wholeBitmap(const render::Bitmap& bitmap) {
    // Covers every pixel of the bitmap, from 0, 0 to its width and height.
    return {0, 0, bitmap.width(), bitmap.height()};
}

}  // namespace rendertest
