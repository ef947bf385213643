/*
 * Lays out the five reason tiles under `parent` and routes every tap through `select`. `select`
 * resets all tiles with `clear` and highlights the tapped one before reporting its text. Each tap
 * handler captures `this`, so the object must outlive its tiles' taps.
 */
#include "booking_enterprise/ReasonTiles.h"

#include <utility>

#include "common/Theme.h"
#include "ui/TapGestureRecognizer.h"

namespace booking_enterprise {

namespace {
constexpr double kTileHeight = 40;
constexpr double kTileStep = 50;
}  // namespace

ReasonTiles::ReasonTiles(ui::View& parent, double width,
                         std::function<void(const std::string&)> onSelect)
    : onSelect_(std::move(onSelect)) {
    // The tiles sit at y = 10 + 50 × index, so the fifth starts at 210. Being 40 high, they leave
    // 10-point gaps.
    for (std::size_t index = 0; index < tiles_.size(); ++index) {
        auto tile = ui::Label::create(
            kReasons[index], {10, 10 + kTileStep * static_cast<double>(index), width, kTileHeight});
        tile->setBackgroundColor(ui::Color::white());
        tile->setBorderWidth(1);
        // The first tile is rounded 4, the others 6.
        tile->setCornerRadius(index == 0 ? 4 : 6);
        tile->setUserInteractionEnabled(true);
        tile->addGestureRecognizer(ui::TapGestureRecognizer::create(
            [this, index](ui::TapGestureRecognizer&) { select(index); }));
        parent.addSubview(tile);
        tiles_[index] = std::move(tile);
    }
    // All five start unselected.
    clear();
}

void ReasonTiles::select(std::size_t index) {
    clear();
    // An index past 4 throws `std::out_of_range` from `at()` after `clear()` has already reset
    // every tile, and `onSelect` is not called.
    tiles_.at(index)->setBorderColor(common::Theme::green());
    tiles_.at(index)->setTextColor(common::Theme::green());
    if (onSelect_) {
        onSelect_(kReasons.at(index));
    }
}

void ReasonTiles::clear() {
    for (const auto& tile : tiles_) {
        tile->setBorderColor(ui::Color::white());
        tile->setTextColor(ui::Color::black());
    }
}

}  // namespace booking_enterprise
