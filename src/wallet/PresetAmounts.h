#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/Button.h"
#include "ui/View.h"

namespace wallet {

// The six preset amounts of the recharge screen, 100, 300, 500, 1000, 3000 and 5000 yuan, in two
// rows of three: white buttons with a thin border, black while not chosen, green when chosen. At
// most one is chosen; none at first.
class PresetAmounts {
  public:
    static constexpr std::size_t kCount = 6;
    static constexpr std::array<const char*, kCount> kAmounts = {"100",  "300",  "500",
                                                                 "1000", "3000", "5000"};

    // Lays the buttons out in `parent`, the first row at `top` across `width` points; a tap on
    // one hands its index to `tapped`.
    PresetAmounts(ui::View& parent, double top, double width,
                  std::function<void(const ui::Button&)> tapped);

    // The preset of the sender, by identity; any other sender counts as the last one.
    std::size_t indexOf(const ui::Button& sender) const;
    // Shows `index` chosen and the others not; none chosen for none.
    void choose(std::optional<std::size_t> index);
    std::optional<std::size_t> chosen() const { return chosen_; }

    const std::shared_ptr<ui::Button>& button(std::size_t index) const { return buttons_[index]; }
    // The bottom of the second row.
    double bottom() const;

  private:
    std::array<std::shared_ptr<ui::Button>, kCount> buttons_;
    std::optional<std::size_t> chosen_;
};

}  // namespace wallet
