#pragma once

#include <optional>
#include <string_view>

#include <SDL.h>

namespace shell {

// How many of the display's pixels the window gives each of the phone's points: 1 on an ordinary
// display, 2 on one of twice its density, so that the phone keeps its size in centimetres. Mouse
// events arrive in pixels and are turned back into points here.
class DisplayScale {
  public:
    static constexpr double kMinimum = 1;
    static constexpr double kMaximum = 4;

    // A scale written by the person ("2", "1.5"); none unless it is a number from 1 to 4.
    static std::optional<double> parse(std::string_view text);
    // The scale for a display of `dpi` dots per inch, against the desktop's usual 96: rounded to
    // a half, so that lines stay sharp, and never below 1.
    static double forDpi(double dpi);
    // The scale for the display the window opens on, from the density SDL reports; 1 when SDL
    // knows none. Needs SDL's video to run.
    static double ofPrimaryDisplay();

    // The event with its window coordinates in points rather than pixels.
    static SDL_Event toPoints(const SDL_Event& event, double scale);
};

}  // namespace shell
