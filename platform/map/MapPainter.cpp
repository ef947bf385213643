#include "map/MapPainter.h"

#include <algorithm>
#include <chrono>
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

const ProjectedAtlas* MapPainter::projected(const ui::Canvas& canvas) {
    // A frame on a budget does not wait for the data still loading: it shows land meanwhile.
    const bool budgeted = std::isfinite(canvas.secondsLeftInFrame());
    auto atlas = budgeted ? MapData::ready() : MapData::current();
    if (!atlas) {
        return nullptr;
    }
    projected_ = ProjectedAtlas::of(atlas);
    return projected_.get();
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
    const ProjectedAtlas* atlas = projected(canvas);
    if (!atlas) {
        canvas.fillRect({{0, 0}, size}, MapStyle::land());
        return false;
    }
    bool complete = true;
    int paintedNow = 0;
    for (const auto& tile : visibleTiles(camera, size)) {
        auto layer = tiles_.find(tile.key);
        if (!layer && hasTimeForTile(canvas, paintedNow)) {
            layer = paintTile(canvas, tile.key, camera.zoom());
            ++paintedNow;
        }
        ui::Rect rect{tile.at, {kTile, kTile}};
        if (layer) {
            canvas.drawLayer(*layer, rect);
        } else {
            canvas.fillRect(rect, MapStyle::land());
            complete = false;
        }
    }
    return labeler_.paint(canvas, *atlas, camera, size) && complete;
}

void MapPainter::trim(std::size_t keepTiles) {
    tiles_.trim(keepTiles);
    labeler_.forget();
}

bool MapPainter::hasTimeForTile(const ui::Canvas& canvas, int paintedNow) const {
    double left = canvas.secondsLeftInFrame();
    // At least one tile a frame, so that a slow tile is painted at last; more while the slowest
    // tile seen lately still fits.
    return left > kReserveSeconds && (paintedNow == 0 || left > kReserveSeconds + slowestTile_);
}

std::shared_ptr<ui::CanvasLayer> MapPainter::paintTile(ui::Canvas& canvas, const TileKey& key,
                                                       double zoom) {
    auto started = std::chrono::steady_clock::now();
    // The layer may keep the closure to paint again (a canvas without pixels does), so it holds
    // what it paints from.
    ui::Point origin{key.x * kTile, key.y * kTile};
    auto layer =
        canvas.makeLayer({kTile, kTile}, true, [atlas = projected_, zoom, origin](ui::Canvas& c) {
            TilePainter(*atlas, zoom, origin).paint(c);
        });
    tiles_.insert(key, layer);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    // The estimate follows the slowest tile, and forgets it slowly as tiles get cheaper.
    slowestTile_ = std::max(spent.count(), slowestTile_ * 0.9);
    return layer;
}

}  // namespace mapkit
