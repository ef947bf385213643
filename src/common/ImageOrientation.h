#pragma once

namespace common {

// How the pixels of an image stand relative to the picture upright, as cameras record it.
// Redrawing for an orientation turns the pixels so that the picture stands upright: Down half a
// turn, Left a quarter turn counter-clockwise, Right a quarter turn clockwise. The mirrored forms
// flip the pixels left to right first.
enum class ImageOrientation {
    Up,
    Down,
    Left,
    Right,
    UpMirrored,
    DownMirrored,
    LeftMirrored,
    RightMirrored,
};

// Whether the value is one of the eight orientations (a value read from elsewhere may not be).
constexpr bool isKnownOrientation(ImageOrientation orientation) {
    return orientation >= ImageOrientation::Up && orientation <= ImageOrientation::RightMirrored;
}

// Whether standing the picture upright swaps its width and height.
constexpr bool swapsSides(ImageOrientation orientation) {
    switch (orientation) {
        case ImageOrientation::Left:
        case ImageOrientation::Right:
        case ImageOrientation::LeftMirrored:
        case ImageOrientation::RightMirrored:
            return true;
        default:
            return false;
    }
}

}  // namespace common
