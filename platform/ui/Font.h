#pragma once

#include <string>

namespace ui {

enum class TextAlignment { Left, Center, Right };
enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

// A font as the screens ask for it: the system font of a size, optionally bold.
struct Font {
    double pointSize = 17;
    bool bold = false;

    static Font system(double size) { return {size, false}; }
    static Font boldSystem(double size) { return {size, true}; }

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace ui
