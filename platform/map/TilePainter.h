#pragma once

#include "map/ProjectedAtlas.h"
#include "ui/Canvas.h"

namespace mapkit {

// Paints one square tile of the map: sea, land, the cities' districts, parks, water, district
// boundaries and roads (tunnels, then ground roads, then elevated ones; within each, smaller
// classes under larger, every casing of a class before its fills). Tiles hold no text, so labels
// are never cut at their edges.
class TilePainter {
  public:
    // A tile's side in points: small enough that a cold screen paints little beyond what shows.
    static constexpr double kTileSize = 128;

    // Paints, in the canvas's coordinates from (0, 0), the tile whose top left corner lies at
    // `origin` of the world plane at `zoom`.
    TilePainter(const ProjectedAtlas& atlas, double zoom, ui::Point origin);

    void paint(ui::Canvas& canvas) const;

  private:
    // Whether something within these zoom-0 bounds, drawn `margin` points wide, reaches the tile.
    bool touches(const ui::Rect& bounds, double margin) const;
    ui::Point place(ui::Point world0) const;
    // The points as a path in tile coordinates, leaving out vertices too close to the last kept
    // one to show.
    void addLine(ui::Path& path, const ProjectedAtlas::Points& points, bool closed) const;
    // An open line, only the pieces that reach the tile (drawn `margin` points wide): a long road
    // or river costs a tile what it shows there, not its whole length.
    void addClippedLine(ui::Path& path, const ProjectedAtlas::Points& points, double margin) const;
    // The "on" pieces of a dash pattern laid along an open line from its first point, only where
    // they reach the tile. The pattern runs on from tile to tile, and a solid stroke of these
    // pieces costs far less than dashing the whole line.
    void addDashes(ui::Path& path, const ProjectedAtlas::Points& points,
                   const std::vector<double>& pattern, double margin) const;
    bool segmentTouches(ui::Point a, ui::Point b, double margin) const;
    void fillAreas(ui::Canvas& canvas, const std::vector<ProjectedAtlas::Area>& areas,
                   const ui::Color& color) const;
    void paintWater(ui::Canvas& canvas) const;
    void paintBoundaries(ui::Canvas& canvas) const;
    void paintRoads(ui::Canvas& canvas, RoadLevel level) const;
    void strokeRoads(ui::Canvas& canvas, RoadClass roadClass, RoadLevel level, bool casing) const;

    const ProjectedAtlas& atlas_;
    double zoom_;
    double scale_;
    ui::Point origin_;
    // The tile on the zoom-0 plane.
    ui::Rect world0_;
};

}  // namespace mapkit
