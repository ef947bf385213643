#pragma once

#include <memory>

#include "map/MapCamera.h"
#include "map/MapLabeler.h"
#include "map/ProjectedAtlas.h"
#include "map/TileCache.h"
#include "ui/Canvas.h"

namespace mapkit {

// Paints a map view's frame: the tiles that cover it, from the cache or painted now, then the
// labels. Within a frame budget (the interactive window) tiles are painted nearest the centre
// first while time is left, the rest show as plain land until later frames fill them in; without
// one every tile is painted at once.
class MapPainter {
  public:
    // Time kept back for labels and the rest of the frame when tiles are painted on a budget.
    static constexpr double kReserveSeconds = 0.0025;

    // Paints the map for `camera` on a view of `size`; answers whether the frame is complete
    // (false: tiles are missing and another frame should follow).
    bool paint(ui::Canvas& canvas, const MapCamera& camera, ui::Size size);

    // Keeps only the `keepTiles` most recently used tiles and no painted label.
    void trim(std::size_t keepTiles);

    TileCache& tiles() { return tiles_; }
    const TileCache& tiles() const { return tiles_; }

  private:
    struct Placed {
        TileKey key;
        ui::Point at;  // the tile's top left in the view
        double distance = 0;
    };

    // The atlas projected for painting, made anew when the map data changed; null while the data
    // is still loading and the frame cannot wait for it.
    const ProjectedAtlas* projected(const ui::Canvas& canvas);
    std::vector<Placed> visibleTiles(const MapCamera& camera, ui::Size size) const;
    bool hasTimeForTile(const ui::Canvas& canvas, int paintedNow) const;
    std::shared_ptr<ui::CanvasLayer> paintTile(ui::Canvas& canvas, const TileKey& key, double zoom);

    std::shared_ptr<const ProjectedAtlas> projected_;
    TileCache tiles_;
    MapLabeler labeler_;
    // How long the slowest tile took lately, in seconds; known to every map of the process.
    inline static double slowestTile_ = 0;
};

}  // namespace mapkit
