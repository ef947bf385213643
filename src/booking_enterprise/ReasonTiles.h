#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ui/Label.h"
#include "ui/View.h"

namespace booking_enterprise {

// The five fixed reasons of the reason step, one white tile each, stacked 50 points apart. A tap
// on a tile selects it: its border and text turn green, the others are white-bordered with black
// text again, and `onSelect` hears the tile's text.
class ReasonTiles {
  public:
    static constexpr std::array<const char*, 5> kReasons = {"公务外出", "拜访客户", "出差",
                                                            "接送客户", "加班"};

    // Adds the tiles to `parent`, `width` wide from x 10.
    ReasonTiles(ui::View& parent, double width, std::function<void(const std::string&)> onSelect);
    // The tiles' taps call back into this object.
    ReasonTiles(const ReasonTiles&) = delete;
    ReasonTiles& operator=(const ReasonTiles&) = delete;

    void select(std::size_t index);
    // No tile selected.
    void clear();
    const std::array<std::shared_ptr<ui::Label>, 5>& tiles() const { return tiles_; }

  private:
    std::array<std::shared_ptr<ui::Label>, 5> tiles_;
    std::function<void(const std::string&)> onSelect_;
};

}  // namespace booking_enterprise
