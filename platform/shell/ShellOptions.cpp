/*
 * Parses screen sizes written as width x height in points and accepts only those in the fixed list
 * of phone screens.
 */
#include "shell/ShellOptions.h"

#include <algorithm>
#include <charconv>

namespace shell {

namespace {

std::optional<int> parseWhole(std::string_view text) {
    int value = 0;
    // from_chars accepts no leading spaces or plus sign and reports a value beyond int's range as
    // an error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, as in "320px", make the text invalid.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

const std::vector<ui::Size>& ShellOptions::phoneScreens() {
    static const std::vector<ui::Size> screens{{320, 568}, {320, 480}, {375, 667}, {414, 736}};
    return screens;
}

std::optional<ui::Size> ShellOptions::parseScreenSize(std::string_view text) {
    // The first lowercase x splits the text: "375x667" gives 375 and 667, while "375X667" and "375
    // x 667" fail.
    std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    auto width = parseWhole(text.substr(0, cross));
    auto height = parseWhole(text.substr(cross + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    ui::Size size{static_cast<double>(*width), static_cast<double>(*height)};
    const auto& screens = phoneScreens();
    // Only exact matches with a listed screen pass; 400x700 is refused.
    if (std::find(screens.begin(), screens.end(), size) == screens.end()) {
        return std::nullopt;
    }
    return size;
}

}  // namespace shell
