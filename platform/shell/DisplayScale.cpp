/*
 * Converts between the display's pixels and the phone's points: it reads a scale typed as text,
 * derives one from the primary display's density, and maps mouse coordinates in SDL events from
 * pixels back to points. parse and forDpi keep their results between kMinimum and kMaximum, while
 * toPoints divides by whatever scale it is given.
 */
#include "shell/DisplayScale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace shell {

namespace {

constexpr double kUsualDpi = 96;

// Floors rather than truncates, so a pixel just left of the window (x = -1 at scale 2) maps to
// point -1, not 0.
int pointOf(int pixels, double scale) {
    return static_cast<int>(std::floor(pixels / scale));
}

}  // namespace

std::optional<double> DisplayScale::parse(std::string_view text) {
    // strtod needs a NUL-terminated string, which a string_view need not be, hence the copy.
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    // The whole text must be read, so "2x" fails; the negated comparisons also reject NaN, since
    // every comparison with NaN is false.
    if (copy.empty() || end != copy.c_str() + copy.size() || !(value >= kMinimum) ||
        !(value <= kMaximum)) {
        return std::nullopt;
    }
    return value;
}

double DisplayScale::forDpi(double dpi) {
    // Also catches NaN, which fails dpi > 0.
    if (!(dpi > 0)) {
        return kMinimum;
    }
    // Example: 144 dpi gives 144 / 96 = 1.5, doubled 3, rounded 3, halved 1.5; 300 dpi gives
    // 3.125, doubled 6.25, rounded 6, halved 3.
    return std::clamp(std::round(dpi / kUsualDpi * 2) / 2, kMinimum, kMaximum);
}

double DisplayScale::ofPrimaryDisplay() {
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) {
        return kMinimum;
    }
    return forDpi(dpi);
}

SDL_Event DisplayScale::toPoints(const SDL_Event& event, double scale) {
    SDL_Event mapped = event;
    // Only mouse events carry window coordinates to map; every other event comes back unchanged.
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mapped.button.x = pointOf(event.button.x, scale);
            mapped.button.y = pointOf(event.button.y, scale);
            break;
        case SDL_MOUSEMOTION:
            mapped.motion.x = pointOf(event.motion.x, scale);
            mapped.motion.y = pointOf(event.motion.y, scale);
            break;
        case SDL_MOUSEWHEEL:
            mapped.wheel.mouseX = pointOf(event.wheel.mouseX, scale);
            mapped.wheel.mouseY = pointOf(event.wheel.mouseY, scale);
            break;
        default:
            break;
    }
    return mapped;
}

}  // namespace shell
