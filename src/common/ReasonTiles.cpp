/*
 * Builds one tappable label per reason in a column on the parent view. Each tap goes through
 * select, which resets every tile, marks the tapped one green and then reports its index.
 */
#include "common/ReasonTiles.h"

#include <utility>

#include "common/Theme.h"
#include "ui/TapGestureRecognizer.h"

namespace common {

namespace {
constexpr double kTileHeight = 40;
constexpr double kTileStep = 50;
}  // namespace

ReasonTiles::ReasonTiles(ui::View& parent, std::vector<std::string> reasons, double width,
                         Look look, std::function<void(std::size_t)> onSelect)
    : reasons_(std::move(reasons)), onSelect_(std::move(onSelect)) {
    for (std::size_t index = 0; index < reasons_.size(); ++index) {
        auto tile = ui::Label::create(
            reasons_[index],
            {10, look.top + kTileStep * static_cast<double>(index), width, kTileHeight});
        tile->setBackgroundColor(ui::Color::white());
        tile->setBorderWidth(1);
        tile->setCornerRadius(index == 0 ? look.firstCornerRadius : look.cornerRadius);
        tile->setUserInteractionEnabled(true);
        tile->addGestureRecognizer(ui::TapGestureRecognizer::create(
            [this, index](ui::TapGestureRecognizer&) { select(index); }));
        parent.addSubview(tile);
        tiles_.push_back(std::move(tile));
    }
    // Every tile starts with the unselected look.
    clear();
}

void ReasonTiles::select(std::size_t index) {
    clear();
    // at throws for an index past the last tile.
    tiles_.at(index)->setBorderColor(Theme::green());
    tiles_.at(index)->setTextColor(Theme::green());
    if (onSelect_) {
        onSelect_(index);
    }
}

void ReasonTiles::clear() {
    for (const auto& tile : tiles_) {
        tile->setBorderColor(ui::Color::white());
        tile->setTextColor(ui::Color::black());
    }
}

double ReasonTiles::bottom() const {
    return tiles_.empty() ? 0 : tiles_.back()->frame().maxY();
}

}  // namespace common
