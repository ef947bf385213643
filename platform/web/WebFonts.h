#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Font.h"

namespace web {

// The fonts a page asks for, as the ui library's fonts with their measures. The layout engine
// names them by handle; a handle stays valid as long as this object. Text widths are kept per
// font, since a page measures the same words and characters many times.
class WebFonts {
  public:
    // The largest and smallest font a page gets, whatever its style asks for.
    static constexpr int kLargestSize = 200;
    static constexpr int kSmallestSize = 1;

    struct Entry {
        ui::Font font;
        bool underline = false;
        bool lineThrough = false;
        ui::FontMetrics metrics;
        int spaceWidth = 0;
        std::unordered_map<std::string, int> widths;
    };

    // A handle of the font of `size` pixels (one pixel is one point), bold from a weight of 600.
    std::uintptr_t create(int size, int weight, bool underline, bool lineThrough);
    // The font of a handle, or null for a handle this object did not make.
    const Entry* entry(std::uintptr_t handle) const;
    // The width of `text` in whole points, rounded up.
    int width(const std::string& text, std::uintptr_t handle);

  private:
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace web
