#pragma once

#include <cstdint>

#include "ui/Color.h"
#include "ui/Font.h"

namespace common {

// The application's colours and fonts, named once. Screens take them from here rather than
// writing the values again, so that the theme green, for one, is written in one place.
class Theme {
  public:
    Theme() = delete;

    // The theme colour: navigation bars, buttons, labels and lines of nearly every screen.
    static constexpr std::uint32_t kGreenHex = 0x35B05A;
    static ui::Color green() { return ui::Color::hex(kGreenHex); }
    // The slightly darker green of the account forms' bars and the "中国＋86" prefix.
    static ui::Color formGreen() { return ui::Color::rgb(59, 175, 94); }
    // The green of the segmented controls and the selected login edition; it has always been a
    // shade of its own.
    static ui::Color controlGreen() { return ui::Color::rgb(50, 165, 75); }

    // Backgrounds: of most screens, and of the account forms and the profile.
    static ui::Color screenBackground() { return ui::Color::rgb(241, 241, 241); }
    static ui::Color formBackground() { return ui::Color::rgb(239, 239, 239); }

    // Texts of cells: the title, and the value or detail beside it.
    static ui::Color titleText() { return ui::Color::hex(0x333333); }
    static ui::Color detailText() { return ui::Color::hex(0x949494); }
    // The system blue of text buttons ("充值").
    static ui::Color linkBlue() { return ui::Color::rgb(21, 126, 251); }
    // Separator lines inside cards, and the border of the bordered text field (drawn at 0.8).
    static ui::Color line() { return ui::Color::hex(0xE5E5E5); }
    static constexpr std::uint32_t kFieldBorderHex = 0xB3B3B3;

    // The white bar title of the application's chrome.
    static ui::Font barTitleFont() { return ui::Font::system(19); }
};

}  // namespace common
