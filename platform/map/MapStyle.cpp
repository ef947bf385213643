/*
 * Turns a road class, level and zoom into stroke styles. One table holds, for each class, the
 * first zoom it shows at, its width at zoom 12, and its fill and casing colours. Tunnels get paler
 * fills and dashed casings.
 */
#include "map/MapStyle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mapkit {

namespace {

struct RoadLook {
    double fromZoom;
    // Fill width in points at zoom 12.
    double width;
    ui::Color fill;
    ui::Color casing;
};

// In RoadClass order: expressway, trunk, primary, secondary, local.
const std::array<RoadLook, 5>& looks() {
    // Rows are indexed by the RoadClass value, so their order must follow the enum's.
    static const std::array<RoadLook, 5> table{{
        {9, 2.6, ui::Color::hex(0xF7B84B), ui::Color::hex(0xD08A2A)},
        {10, 2.2, ui::Color::hex(0xFCD68A), ui::Color::hex(0xD9A85B)},
        {11, 1.8, ui::Color::white(), ui::Color::hex(0xCFC8BA)},
        {13, 1.3, ui::Color::white(), ui::Color::hex(0xCFC8BA)},
        {14, 0.9, ui::Color::white(), ui::Color::hex(0xCFC8BA)},
    }};
    return table;
}

const RoadLook& lookOf(RoadClass roadClass) {
    return looks()[static_cast<std::size_t>(roadClass)];
}

// Roads widen as the map comes nearer, a little slower than the ground does.
double widthAt(RoadClass roadClass, double zoom) {
    // Zoom 16 gives exp2(2.2) ≈ 4.6, so an expressway fills about 12 points. The clamp holds the
    // factor at 0.55 below about zoom 10.4 and at 6 above about zoom 16.7.
    double factor = std::clamp(std::exp2((zoom - 12) * 0.55), 0.55, 6.0);
    return lookOf(roadClass).width * factor;
}

}  // namespace

bool MapStyle::showsRoad(RoadClass roadClass, double zoom) {
    return zoom >= lookOf(roadClass).fromZoom;
}

ui::StrokeStyle MapStyle::roadFill(RoadClass roadClass, RoadLevel level, double zoom) {
    ui::StrokeStyle style;
    style.color = lookOf(roadClass).fill;
    // (c + 2) / 3 takes each channel two thirds of the way to 1: a channel of 0 becomes 0.67, and
    // one of 1 stays 1.
    if (level == RoadLevel::Tunnel) {
        // A road under ground shows paler.
        style.color = ui::Color{(style.color.red + 2) / 3, (style.color.green + 2) / 3,
                                (style.color.blue + 2) / 3, 1};
    }
    style.width = widthAt(roadClass, zoom);
    style.cap = ui::LineCap::Round;
    style.join = ui::LineJoin::Round;
    return style;
}

ui::StrokeStyle MapStyle::roadCasing(RoadClass roadClass, RoadLevel level, double zoom) {
    ui::StrokeStyle style = roadFill(roadClass, level, zoom);
    style.color = lookOf(roadClass).casing;
    // The casing adds at least a point: a 2.6 fill gets a 3.6 casing, since 0.35 × 2.6 is under 1,
    // and a 12 fill gets 16.2.
    style.width += std::max(1.0, style.width * 0.35);
    if (level == RoadLevel::Tunnel) {
        style.cap = ui::LineCap::Butt;
        style.dashes = {4, 3};
    }
    return style;
}

ui::StrokeStyle MapStyle::boundaryStroke() {
    ui::StrokeStyle style;
    style.color = boundary();
    style.width = 0.8;
    style.dashes = {3, 2};
    return style;
}

}  // namespace mapkit
