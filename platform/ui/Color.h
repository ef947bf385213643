#pragma once

#include <cstdint>
#include <ostream>

namespace ui {

// A colour with components from 0 to 1. The default colour is fully transparent ("clear").
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    static Color rgb(int r, int g, int b, double a = 1.0) {
        return {r / 255.0, g / 255.0, b / 255.0, a};
    }
    // 0xRRGGBB; bits above the lowest 24 are ignored.
    static Color hex(std::uint32_t value, double a = 1.0) {
        return rgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, a);
    }
    static Color white(double a = 1.0) { return {1, 1, 1, a}; }
    static Color black(double a = 1.0) { return {0, 0, 0, a}; }
    static Color gray(double level, double a = 1.0) { return {level, level, level, a}; }
    static Color clear() { return {}; }
    static Color redColor() { return {1, 0, 0, 1}; }
    static Color lightGray() { return gray(2.0 / 3.0); }
    static Color darkGray() { return gray(1.0 / 3.0); }

    Color withAlpha(double a) const { return {red, green, blue, a}; }
    bool isClear() const { return alpha <= 0; }
    // Components as 0-255 integers, rounded; for tests and pixel checks.
    int r255() const { return static_cast<int>(red * 255 + 0.5); }
    int g255() const { return static_cast<int>(green * 255 + 0.5); }
    int b255() const { return static_cast<int>(blue * 255 + 0.5); }

    friend bool operator==(const Color&, const Color&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "rgba(" << c.r255() << "," << c.g255() << "," << c.b255() << "," << c.alpha << ")";
}

}  // namespace ui
