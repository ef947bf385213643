#include "map/MapPainter.h"

#include <algorithm>
#include <cmath>

#include "map/MapData.h"
#include "map/MapStyle.h"
#include "map/TilePainter.h"

namespace mapkit {

namespace {

constexpr double kTile = TilePainter::kTileSize;

// Tiles are drawn on whole device pixels (at scale 2), so they are copied, not resampled.
double onPixel(double points) {
    return std::round(points * 2) / 2;
}

}  // namespace

const ProjectedAtlas& MapPainter::projected() {
    projected_ = ProjectedAtlas::of(MapData::current());
    return *projected_;
}

std::vector<MapPainter::Placed> MapPainter::visibleTiles(const MapCamera& camera,
                                                         ui::Size size) const {
    ui::Point middle = MapCamera::project(camera.center(), camera.zoom());
    double left = middle.x - size.width / 2;
    double top = middle.y - size.height / 2;
    auto first = [](double world) { return static_cast<long long>(std::floor(world / kTile)); };
    std::vector<Placed> tiles;
    for (long long y = first(top); y * kTile < top + size.height; ++y) {
        for (long long x = first(left); x * kTile < left + size.width; ++x) {
            ui::Point at{onPixel(x * kTile - left), onPixel(y * kTile - top)};
            double dx = at.x + kTile / 2 - size.width / 2;
            double dy = at.y + kTile / 2 - size.height / 2;
            tiles.push_back(
                {{camera.zoom(), x, y, projected_->generation()}, at, std::hypot(dx, dy)});
        }
    }
    std::ranges::sort(tiles, {}, &Placed::distance);
    return tiles;
}

bool MapPainter::paint(ui::Canvas& canvas, const MapCamera& camera, ui::Size size) {
    if (size.isEmpty()) {
        return true;
    }
    const ProjectedAtlas& atlas = projected();
    canvas.fillRect({0, 0, size.width, size.height}, MapStyle::land());
    bool complete = true;
    for (const auto& tile : visibleTiles(camera, size)) {
        auto layer = tiles_.find(tile.key);
        if (!layer && canvas.secondsLeftInFrame() > kReserveSeconds) {
            // The layer may keep the closure to paint again (a canvas without pixels does), so
            // it holds what it paints from.
            ui::Point origin{tile.key.x * kTile, tile.key.y * kTile};
            layer =
                canvas.makeLayer({kTile, kTile}, true,
                                 [atlas = projected_, zoom = camera.zoom(), origin](ui::Canvas& c) {
                                     TilePainter(*atlas, zoom, origin).paint(c);
                                 });
            tiles_.insert(tile.key, layer);
        }
        if (layer) {
            canvas.drawLayer(*layer, {tile.at, {kTile, kTile}});
        } else {
            complete = false;
        }
    }
    labeler_.paint(canvas, atlas, camera, size);
    return complete;
}

}  // namespace mapkit
