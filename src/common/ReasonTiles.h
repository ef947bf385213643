#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Label.h"
#include "ui/View.h"

namespace common {

// A column of fixed reasons to choose from, one white tile each, 40 points high and 50 apart. A
// tap on a tile selects it: its border and text turn green, the others are white-bordered with
// black text again, and `onSelect` hears the tile's index.
class ReasonTiles {
  public:
    // Where the column stands and how round its tiles are.
    struct Look {
        double top = 10;
        double firstCornerRadius = 4;
        double cornerRadius = 4;
    };

    // Adds one tile a reason to `parent`, `width` wide from x 10.
    ReasonTiles(ui::View& parent, std::vector<std::string> reasons, double width, Look look,
                std::function<void(std::size_t)> onSelect);
    // The tiles' taps call back into this object.
    ReasonTiles(const ReasonTiles&) = delete;
    ReasonTiles& operator=(const ReasonTiles&) = delete;

    void select(std::size_t index);
    // No tile selected.
    void clear();
    const std::vector<std::shared_ptr<ui::Label>>& tiles() const { return tiles_; }
    const std::string& reason(std::size_t index) const { return reasons_.at(index); }
    // The bottom edge of the last tile.
    double bottom() const;

  private:
    std::vector<std::string> reasons_;
    std::vector<std::shared_ptr<ui::Label>> tiles_;
    std::function<void(std::size_t)> onSelect_;
};

}  // namespace common
