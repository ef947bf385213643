/*
 * Paints one tile from an atlas projected at zoom 0, scaling each point by `scale_` and shifting
 * it by `origin_`. Bounds checks in zoom-0 units skip features that miss the tile. `addLine`,
 * `addClippedLine` and `addDashes` then build paths in tile coordinates, keeping only vertices and
 * pieces that can show. `paint` fixes the layer order: sea, land, city, green, water, boundaries
 * once zoomed in far enough, then roads by level and class.
 */
#include "map/TilePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "map/MapCamera.h"
#include "map/MapStyle.h"

namespace mapkit {

namespace {

// Half a device pixel at scale 2: closer vertices add nothing a person could see.
constexpr double kMinVertexGap = 0.375;

// Roads are stroked in this order, so expressways end up above local roads.
constexpr std::array<RoadClass, 5> kBottomToTop{RoadClass::Local, RoadClass::Secondary,
                                                RoadClass::Primary, RoadClass::Trunk,
                                                RoadClass::Expressway};

}  // namespace

TilePainter::TilePainter(const ProjectedAtlas& atlas, double zoom, ui::Point origin)
    : atlas_(atlas),
      zoom_(zoom),
      scale_(MapCamera::worldSize(zoom) / MapCamera::worldSize(0)),
      origin_(origin),
      world0_(origin.x / scale_, origin.y / scale_, kTileSize / scale_, kTileSize / scale_) {}

bool TilePainter::touches(const ui::Rect& bounds, double margin) const {
    // Dividing by the scale turns a margin in tile points into zoom-0 units, the units of
    // `bounds`.
    double pad = margin / scale_;
    return bounds.minX() - pad < world0_.maxX() && world0_.minX() < bounds.maxX() + pad &&
           bounds.minY() - pad < world0_.maxY() && world0_.minY() < bounds.maxY() + pad;
}

ui::Point TilePainter::place(ui::Point world0) const {
    return {world0.x * scale_ - origin_.x, world0.y * scale_ - origin_.y};
}

void TilePainter::addLine(ui::Path& path, const ProjectedAtlas::Points& points, bool closed) const {
    if (points.empty()) {
        return;
    }
    ui::Point last = place(points.front());
    path.moveTo(last);
    for (std::size_t i = 1; i < points.size(); ++i) {
        ui::Point next = place(points[i]);
        // The last vertex is always kept, however close it is, so lines end exactly and closed
        // rings meet their start.
        bool isEnd = i + 1 == points.size();
        if (!isEnd && std::abs(next.x - last.x) < kMinVertexGap &&
            std::abs(next.y - last.y) < kMinVertexGap) {
            continue;
        }
        path.lineTo(next);
        last = next;
    }
    if (closed) {
        path.close();
    }
}

bool TilePainter::segmentTouches(ui::Point a, ui::Point b, double margin) const {
    // Tests the segment's bounding box, widened by `margin`, against the tile square from 0 to
    // `kTileSize`.
    return std::min(a.x, b.x) - margin < kTileSize && std::max(a.x, b.x) + margin > 0 &&
           std::min(a.y, b.y) - margin < kTileSize && std::max(a.y, b.y) + margin > 0;
}

void TilePainter::addClippedLine(ui::Path& path, const ProjectedAtlas::Points& points,
                                 double margin) const {
    bool drawing = false;
    ui::Point last;
    ui::Point previous = points.empty() ? ui::Point{} : place(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ui::Point next = place(points[i]);
        const ui::Point from = previous;
        previous = next;
        // A segment that misses the tile ends the current piece. The next segment that reaches the
        // tile starts a new one with `moveTo`.
        if (!segmentTouches(from, next, margin)) {
            drawing = false;
            continue;
        }
        if (!drawing) {
            path.moveTo(from);
            last = from;
            drawing = true;
        }
        const bool isEnd = i + 1 == points.size();
        if (!isEnd && std::abs(next.x - last.x) < kMinVertexGap &&
            std::abs(next.y - last.y) < kMinVertexGap) {
            continue;
        }
        path.lineTo(next);
        last = next;
    }
}

void TilePainter::addDashes(ui::Path& path, const ProjectedAtlas::Points& points,
                            const std::vector<double>& pattern, double margin) const {
    if (pattern.empty() || points.size() < 2) {
        return;
    }
    std::size_t element = 0;        // the pattern's element in force, even ones are "on"
    double left = pattern.front();  // what remains of it
    bool drawing = false;           // whether the path holds the current dash's start
    ui::Point from = place(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ui::Point to = place(points[i]);
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        const bool shows = segmentTouches(from, to, margin);
        // A segment off the tile breaks the path, so a dash that goes on past it must start again
        // with `moveTo`.
        drawing = drawing && shows;
        double done = 0;
        // The pattern keeps advancing over segments that do not show, so dash phase follows the
        // whole line from its first point and matches across neighbouring tiles. Example: pattern
        // {4, 2} on a 10-point segment draws 0–4, skips 4–6 and draws 6–10, then the next segment
        // starts in the 2-point gap.
        while (length - done > 1e-9) {
            const double step = std::min(left, length - done);
            const bool on = element % 2 == 0;
            auto at = [&](double d) {
                const double t = d / length;
                return ui::Point{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
            };
            if (on && shows) {
                if (!drawing) {
                    path.moveTo(at(done));
                    drawing = true;
                }
                path.lineTo(at(done + step));
            }
            done += step;
            left -= step;
            // At the end of each pattern element the next one begins and the current dash is
            // closed. A dash that runs past a vertex keeps `drawing` set, so it continues without
            // a `moveTo`.
            if (left <= 1e-9) {
                element = (element + 1) % pattern.size();
                left = pattern[element];
                drawing = false;
            }
        }
        from = to;
    }
}

void TilePainter::paint(ui::Canvas& canvas) const {
    // Sea fills the whole tile first, so any spot no area covers reads as sea.
    canvas.fillRect({0, 0, kTileSize, kTileSize}, MapStyle::sea());
    fillAreas(canvas, atlas_.land(), MapStyle::land());
    fillAreas(canvas, atlas_.cityAreas(), MapStyle::city());
    fillAreas(canvas, atlas_.greens(), MapStyle::green());
    paintWater(canvas);
    if (zoom_ >= MapStyle::kBoundaryZoom) {
        paintBoundaries(canvas);
    }
    paintRoads(canvas, RoadLevel::Tunnel);
    paintRoads(canvas, RoadLevel::Ground);
    paintRoads(canvas, RoadLevel::Elevated);
}

void TilePainter::fillAreas(ui::Canvas& canvas, const std::vector<ProjectedAtlas::Area>& areas,
                            const ui::Color& color) const {
    // One path for all: areas of one kind do not overlap, and one fill is much cheaper.
    ui::Path path;
    for (const auto& area : areas) {
        if (!touches(area.bounds, 0)) {
            continue;
        }
        for (const auto& ring : area.rings) {
            addLine(path, ring, true);
        }
    }
    canvas.fillPath(path, color);
}

void TilePainter::paintWater(ui::Canvas& canvas) const {
    fillAreas(canvas, atlas_.lakes(), MapStyle::water());
    for (const auto& river : atlas_.rivers()) {
        double width = std::max(MapStyle::kMinRiverWidth, river.width * scale_);
        if (!touches(river.line.bounds, width)) {
            continue;
        }
        ui::Path path;
        addClippedLine(path, river.line.points, width);
        canvas.strokePath(path,
                          {MapStyle::water(), width, ui::LineCap::Round, ui::LineJoin::Round, {}});
    }
}

void TilePainter::paintBoundaries(ui::Canvas& canvas) const {
    ui::StrokeStyle style = MapStyle::boundaryStroke();
    ui::Path path;
    for (const auto& boundary : atlas_.boundaries()) {
        if (touches(boundary.bounds, style.width)) {
            addDashes(path, boundary.points, style.dashes, style.width);
        }
    }
    // The dash pieces are already in the path, so they are stroked solid; leaving the pattern set
    // would dash them a second time.
    style.dashes.clear();
    canvas.strokePath(path, style);
}

void TilePainter::paintRoads(ui::Canvas& canvas, RoadLevel level) const {
    for (RoadClass roadClass : kBottomToTop) {
        if (!MapStyle::showsRoad(roadClass, zoom_)) {
            continue;
        }
        // The casing goes first so the fill, drawn next, covers all of it but its edges.
        strokeRoads(canvas, roadClass, level, true);
        strokeRoads(canvas, roadClass, level, false);
    }
}

void TilePainter::strokeRoads(ui::Canvas& canvas, RoadClass roadClass, RoadLevel level,
                              bool casing) const {
    ui::StrokeStyle style = casing ? MapStyle::roadCasing(roadClass, level, zoom_)
                                   : MapStyle::roadFill(roadClass, level, zoom_);
    for (const auto& road : atlas_.roads()) {
        if (road.roadClass != roadClass || road.level != level ||
            !touches(road.line.bounds, style.width)) {
            continue;
        }
        // Each road gets its own path and stroke.
        ui::Path path;
        addClippedLine(path, road.line.points, style.width);
        canvas.strokePath(path, style);
    }
}

}  // namespace mapkit
