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
// names them by handle; a handle stays valid as long as this object. Measures and text widths
// are kept for the whole process, per font: a page measures the same words and characters many
// times, and the same pages are loaded again and again. Main thread only.
class WebFonts {
  public:
    // The largest and smallest font a page gets, whatever its style asks for.
    static constexpr int kLargestSize = 200;
    static constexpr int kSmallestSize = 1;

    // How many widths the process keeps for one font before it starts afresh.
    static constexpr std::size_t kMaxKeptWidths = 100'000;

    // What is known of one font of the process.
    struct Measures {
        ui::FontMetrics metrics;
        int spaceWidth = 0;
        std::unordered_map<std::string, int> widths;
    };

    struct Entry {
        ui::Font font;
        bool underline = false;
        bool lineThrough = false;
        std::shared_ptr<Measures> measures;
    };

    // A handle of the font of `size` pixels (one pixel is one point), bold from a weight of 600.
    std::uintptr_t create(int size, int weight, bool underline, bool lineThrough);
    // The font of a handle, or null for a handle this object did not make.
    const Entry* entry(std::uintptr_t handle) const;
    // The width of `text` in whole points, rounded up.
    int width(const std::string& text, std::uintptr_t handle);

  private:
    static std::shared_ptr<Measures> measuresOf(const ui::Font& font);

    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace web
