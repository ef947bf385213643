/*
 * Web Mercator arithmetic: project and unproject convert between coordinates and world-plane
 * points at a zoom, and the view methods offset by the projected centre so that the centre falls
 * in the middle of the view. fitting, panned and zoomed build new cameras through the constructor,
 * which clamps zoom and latitude and wraps longitude, so every camera stays in range.
 */
#include "map/MapCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mapkit {

namespace {

constexpr double kTileSize = 256;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A NaN or infinite zoom becomes the minimum zoom.
double clampedZoom(double zoom) {
    return std::isfinite(zoom) ? std::clamp(zoom, MapCamera::kMinZoom, MapCamera::kMaxZoom)
                               : MapCamera::kMinZoom;
}

// A non-finite centre becomes (0, 0).
Coordinate clamped(Coordinate at) {
    if (!std::isfinite(at.latitude) || !std::isfinite(at.longitude)) {
        return {};
    }
    // Wraps into [-180, 180]: 190 becomes -170, and 540 gives -180, which is then written as 180
    // so the seam has one value.
    double longitude = std::remainder(at.longitude, 360.0);
    return {std::clamp(at.latitude, -MapCamera::kMaxLatitude, MapCamera::kMaxLatitude),
            longitude == -180 ? 180 : longitude};
}

}  // namespace

MapCamera::MapCamera(Coordinate center, double zoom)
    : center_(clamped(center)), zoom_(clampedZoom(zoom)) {}

double MapCamera::worldSize(double zoom) {
    // At zoom 9 the world is 256 × 512 = 131072 points wide.
    return kTileSize * std::exp2(zoom);
}

ui::Point MapCamera::project(Coordinate at, double zoom) {
    double size = worldSize(zoom);
    // Clamping keeps tan finite; the equator lands at half the world's height and longitude -180
    // at x = 0.
    double latitude = std::clamp(at.latitude, -kMaxLatitude, kMaxLatitude) * kRadiansPerDegree;
    double x = (at.longitude + 180) / 360 * size;
    double y = (1 - std::asinh(std::tan(latitude)) / std::numbers::pi) / 2 * size;
    return {x, y};
}

Coordinate MapCamera::unproject(ui::Point world, double zoom) {
    double size = worldSize(zoom);
    double longitude = world.x / size * 360 - 180;
    // Neither clamps nor wraps, so a point off the plane gives a longitude beyond ±180.
    double latitude = std::atan(std::sinh(std::numbers::pi * (1 - 2 * world.y / size)));
    return {latitude / kRadiansPerDegree, longitude};
}

ui::Point MapCamera::pointFor(Coordinate at, ui::Size size) const {
    ui::Point world = project(at, zoom_);
    ui::Point middle = project(center_, zoom_);
    // The centre lands at the middle of the view, half its width and height from the origin.
    return {world.x - middle.x + size.width / 2, world.y - middle.y + size.height / 2};
}

Coordinate MapCamera::coordinateAt(ui::Point point, ui::Size size) const {
    ui::Point middle = project(center_, zoom_);
    return unproject({middle.x + point.x - size.width / 2, middle.y + point.y - size.height / 2},
                     zoom_);
}

Region MapCamera::region(ui::Size size) const {
    // y grows downwards, so top minus bottom gives a positive latitude span. The region keeps the
    // camera's centre, although on Mercator the span is not split evenly around it in latitude.
    Coordinate topLeft = coordinateAt({0, 0}, size);
    Coordinate bottomRight = coordinateAt({size.width, size.height}, size);
    return {center_,
            {topLeft.latitude - bottomRight.latitude, bottomRight.longitude - topLeft.longitude}};
}

MapCamera MapCamera::fitting(const Region& region, ui::Size size) {
    Coordinate center = clamped(region.center);
    double latitudeDelta = std::abs(region.span.latitudeDelta);
    double longitudeDelta = std::abs(region.span.longitudeDelta);
    // A zero span or zero size leaves the maximum zoom.
    double zoom = kMaxZoom;
    if (longitudeDelta > 0 && size.width > 0) {
        // Solves 256 × 2^zoom × delta / 360 = width; a 1024-point-wide view of 0.1° gives
        // log2(14400), about 13.8.
        zoom = std::min(zoom, std::log2(size.width * 360 / (kTileSize * longitudeDelta)));
    }
    if (latitudeDelta > 0 && size.height > 0) {
        // The span's height on the plane at zoom 0 depends on its latitude.
        double top = project({center.latitude + latitudeDelta / 2, 0}, 0).y;
        double bottom = project({center.latitude - latitudeDelta / 2, 0}, 0).y;
        // The floor avoids dividing by zero when clamping at Mercator's limit collapses the span
        // to nothing.
        zoom = std::min(zoom, std::log2(size.height / std::max(bottom - top, 1e-12)));
    }
    return MapCamera(center, zoom);
}

MapCamera MapCamera::panned(ui::Point from, ui::Point to, ui::Size size) const {
    // Moving content from `from` to `to` is the same as moving the centre by from − to.
    ui::Point middle{size.width / 2 + from.x - to.x, size.height / 2 + from.y - to.y};
    return MapCamera(coordinateAt(middle, size), zoom_);
}

MapCamera MapCamera::zoomed(double zoom, ui::Point anchor, ui::Size size) const {
    Coordinate underAnchor = coordinateAt(anchor, size);
    // Built through the constructor, so the zoom is clamped before the anchor's place is measured.
    MapCamera result(center_, zoom);
    // Put the anchor's coordinate back under the anchor.
    ui::Point moved = result.pointFor(underAnchor, size);
    return result.panned(moved, anchor, size);
}

}  // namespace mapkit
