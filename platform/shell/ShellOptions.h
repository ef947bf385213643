#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"

namespace shell {

// How the shell's window looks: the phone's screen in points, its device scale and the title.
struct ShellOptions {
    ui::Size screenSize{320, 568};
    double scale = 2;
    // The display's pixels per point (see DisplayScale); none follows the display's density.
    std::optional<double> windowScale;
    std::string title = "Ondrel";
    bool showsStatusBar = true;

    // The screens of the phones the application is laid out for, the default one first.
    static const std::vector<ui::Size>& phoneScreens();
    // One of phoneScreens written as "WIDTHxHEIGHT" ("375x667"); none for anything else.
    static std::optional<ui::Size> parseScreenSize(std::string_view text);
};

}  // namespace shell
