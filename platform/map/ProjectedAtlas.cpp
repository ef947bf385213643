/*
 * Projects every land area, city district, green, water and road of an atlas once, at
 * construction, into zoom-0 points with precomputed bounds. of() keeps the most recent projection
 * so that views asking for the same atlas share it.
 */
#include "map/ProjectedAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "map/MapCamera.h"

namespace mapkit {

namespace {

ui::Rect boundsOf(const ProjectedAtlas::Points& points) {
    // An empty list gives the zero rectangle, which unionOf treats as no bounds yet.
    if (points.empty()) {
        return {};
    }
    auto [minX, maxX] = std::ranges::minmax(points, {}, &ui::Point::x);
    auto [minY, maxY] = std::ranges::minmax(points, {}, &ui::Point::y);
    return {minX.x, minY.y, maxX.x - minX.x, maxY.y - minY.y};
}

ui::Rect unionOf(const ui::Rect& a, const ui::Rect& b) {
    // A zero-sized rectangle at the origin stands for no bounds yet, so the union is just b.
    if (a.isEmpty() && a.origin == ui::Point{}) {
        return b;
    }
    double x0 = std::min(a.minX(), b.minX());
    double y0 = std::min(a.minY(), b.minY());
    return {x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0};
}

}  // namespace

ProjectedAtlas::ProjectedAtlas(std::shared_ptr<const MapAtlas> atlas) : atlas_(std::move(atlas)) {
    for (const auto& area : atlas_->land()) {
        land_.push_back(areaOf(area.area));
    }
    for (const auto& city : atlas_->cities()) {
        addCity(*city);
    }
}

std::shared_ptr<const ProjectedAtlas> ProjectedAtlas::of(
    const std::shared_ptr<const MapAtlas>& atlas) {
    // Main thread only, as the views that paint are.
    static std::shared_ptr<const ProjectedAtlas> latest;
    // Only the latest projection is kept, compared by atlas address, so alternating between two
    // atlases rebuilds it each time.
    if (!latest || &latest->atlas() != atlas.get()) {
        latest = std::make_shared<ProjectedAtlas>(atlas);
    }
    return latest;
}

ui::Point ProjectedAtlas::project(Coordinate at) {
    return MapCamera::project(at, 0);
}

ProjectedAtlas::Area ProjectedAtlas::areaOf(const std::vector<Polygon>& polygons) {
    Area area;
    bool first = true;
    for (const auto& polygon : polygons) {
        for (const auto& ring : polygon.rings) {
            Line line = lineOf(ring);
            // Bounds grow over every ring of every polygon; the first ring sets them outright.
            area.bounds = first ? line.bounds : unionOf(area.bounds, line.bounds);
            first = false;
            area.rings.push_back(std::move(line.points));
        }
    }
    return area;
}

ProjectedAtlas::Line ProjectedAtlas::lineOf(const std::vector<Coordinate>& points, bool closed) {
    Line line;
    line.points.reserve(points.size() + 1);
    for (const auto& point : points) {
        line.points.push_back(project(point));
    }
    if (closed && !line.points.empty()) {
        // A closed outline repeats its first point so its last segment is drawn.
        line.points.push_back(line.points.front());
    }
    line.bounds = boundsOf(line.points);
    return line;
}

void ProjectedAtlas::addCity(const CityMap& city) {
    for (const auto& district : city.districts) {
        cityAreas_.push_back(areaOf(district.area));
        for (const auto& polygon : district.area) {
            // Only a polygon's first ring becomes a district boundary.
            if (!polygon.rings.empty()) {
                boundaries_.push_back(lineOf(polygon.rings.front(), true));
            }
        }
    }
    for (const auto& green : city.greens) {
        greens_.push_back(areaOf(green.area));
    }
    for (const auto& water : city.waters) {
        if (water.waterClass == WaterClass::Lake || !water.area.empty()) {
            lakes_.push_back(areaOf(water.area));
        }
        if (water.line.size() >= 2) {
            // The middle vertex's latitude stands for the whole river when its width is converted.
            double latitude = water.line[water.line.size() / 2].latitude;
            // Metres per zoom-0 point are the circumference at this latitude over the world's
            // width; at latitude 60 that is half the equator's, so the same river is twice as many
            // points wide.
            double metresPerWorldPoint = 2 * std::numbers::pi * kEarthRadiusMetres *
                                         std::cos(latitude * std::numbers::pi / 180) /
                                         MapCamera::worldSize(0);
            rivers_.push_back({lineOf(water.line), water.width / metresPerWorldPoint});
        }
    }
    for (const auto& road : city.roads) {
        if (road.line.size() >= 2) {
            roads_.push_back({lineOf(road.line), road.roadClass, road.level, road.name});
        }
    }
}

}  // namespace mapkit
