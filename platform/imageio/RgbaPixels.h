#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace imageio {

// A decoded picture: rows top to bottom without padding, four bytes per pixel (red, green, blue,
// alpha), not premultiplied.
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static constexpr std::size_t kBytesPerPixel = 4;

    // Whether the sizes are positive and the buffer holds exactly their pixels.
    bool isValid() const {
        return width > 0 && height > 0 &&
               bytes.size() == static_cast<std::size_t>(width) * height * kBytesPerPixel;
    }
};

// Pictures larger than this are refused before anything is allocated: a hostile or broken file
// must not be able to ask for gigabytes of memory.
inline constexpr int kMaxImageSide = 16384;
inline constexpr long long kMaxImagePixels = 50'000'000;

inline bool isAcceptableImageSize(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

}  // namespace imageio
