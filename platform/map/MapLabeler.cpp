/*
 * Places and paints the map's names for one frame. `paint` first fixes the view transform from the
 * camera, then gathers candidate labels (city names, district names and places by zoom, then road
 * names) and stable-sorts them by priority, smaller first. It places them greedily: a label that
 * leaves the view or comes within `kGap` of one already placed is dropped. Each label is painted
 * once into a layer keyed by its text and look, and that layer is copied in later frames. Painting
 * a new layer waits for a later frame when the frame's time runs short. Text sizes are cached per
 * measurer for the whole process.
 */
#include "map/MapLabeler.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace mapkit {

namespace {

// `kSymbolRadius` is the radius of a place's dot; `kGap` is the space between the dot and its
// text, and also the least clearance between two labels.
constexpr double kSymbolRadius = 3.5;
constexpr double kGap = 3;

ui::TextStyle labelStyle(double size, const ui::Color& color, bool bold = false) {
    ui::TextStyle style;
    style.font = ui::Font{size, bold};
    style.color = color;
    style.haloColor = ui::Color::white(0.9);
    style.haloWidth = 1.6;
    return style;
}

struct PlaceLook {
    double fromZoom;
    int priority;
    ui::Color color;
};

// `fromZoom` is the first zoom at which the label shows, and `priority` is its order of placement,
// smaller first. School, Office, Residential and Other take the default case.
PlaceLook lookOf(PoiClass poiClass) {
    switch (poiClass) {
        case PoiClass::Airport:
            return {11.5, 2, ui::Color::hex(0x2F6FD0)};
        case PoiClass::RailwayStation:
            return {12, 2, ui::Color::hex(0x6A4BB0)};
        case PoiClass::Landmark:
        case PoiClass::Government:
            return {13, 4, ui::Color::hex(0xC0573A)};
        case PoiClass::Mall:
        case PoiClass::Hotel:
        case PoiClass::Hospital:
            return {14.5, 6, ui::Color::hex(0xB0457A)};
        case PoiClass::Park:
            return {13.5, 5, ui::Color::hex(0x3F8F3F)};
        case PoiClass::MetroStation:
            // A city has many; they would hide everything else on a view of the whole centre.
            return {14, 6, ui::Color::hex(0x6A4BB0)};
        default:
            return {15.5, 8, ui::Color::hex(0x7A7A7A)};
    }
}

// Roads' names from this zoom, by class; and the priority of their labels.
std::optional<int> roadPriority(RoadClass roadClass, double zoom) {
    switch (roadClass) {
        case RoadClass::Expressway:
            // Below its class's zoom a road gets no priority, so its name is not collected at all.
            return zoom >= 12 ? std::optional(3) : std::nullopt;
        case RoadClass::Trunk:
        case RoadClass::Primary:
            return zoom >= 13 ? std::optional(3) : std::nullopt;
        case RoadClass::Secondary:
            return zoom >= 15 ? std::optional(7) : std::nullopt;
        case RoadClass::Local:
            return zoom >= 16 ? std::optional(9) : std::nullopt;
    }
    // Reached only for a value outside the enum's listed classes.
    return std::nullopt;
}

}  // namespace

ui::Point MapLabeler::place(ui::Point world0) const {
    // Scales a zoom-0 point to the current zoom and shifts it by the view's top-left corner. With
    // `scale_` 4 and origin (300, 150), the point (100, 50) lands at (100, 50).
    return {world0.x * scale_ - viewOrigin_.x, world0.y * scale_ - viewOrigin_.y};
}

bool MapLabeler::paint(ui::Canvas& canvas, const ProjectedAtlas& atlas, const MapCamera& camera,
                       ui::Size size) {
    // These members must be set before collecting, because `place`, `boxOf` and `collectRoads`
    // read them.
    zoom_ = camera.zoom();
    scale_ = MapCamera::worldSize(zoom_) / MapCamera::worldSize(0);
    ui::Point middle = MapCamera::project(camera.center(), zoom_);
    viewOrigin_ = {middle.x - size.width / 2, middle.y - size.height / 2};
    size_ = size;
    candidates_.clear();
    for (const auto& city : atlas.atlas().cities()) {
        collectPlaces(*city);
    }
    collectRoads(atlas);
    // Cities (priority 0) win over districts (1), airports and stations (2), and main roads (3).
    // The stable sort keeps places, which are collected first, ahead of roads of equal priority.
    std::ranges::stable_sort(candidates_, {}, &Candidate::priority);
    std::vector<ui::Rect> placed;
    bool complete = true;
    for (const auto& candidate : candidates_) {
        auto box = boxOf(candidate);
        // The candidate's box is widened by `kGap` on every side for the test only, so placed
        // labels always keep `kGap` between them.
        if (!box || std::ranges::any_of(placed, [&](const ui::Rect& r) {
                return r.intersects(box->insetBy(-kGap, -kGap));
            })) {
            continue;
        }
        // The place stays taken either way, so the labels shown do not change as the rest
        // arrive.
        placed.push_back(*box);
        // `draw` is evaluated before `&& complete`, so every placed label is still drawn after one
        // has had to wait.
        complete = draw(canvas, candidate, *box) && complete;
    }
    return complete;
}

void MapLabeler::collectPlaces(const CityMap& city) {
    // City names show below 10.5 and district names from 10 up to 14.5, so both appear between 10
    // and 10.5.
    if (zoom_ < 10.5) {
        candidates_.push_back({city.name, place(ProjectedAtlas::project(city.center)), 0,
                               labelStyle(15, ui::Color::hex(0x333333), true), std::nullopt});
    }
    if (zoom_ >= 10 && zoom_ < 14.5) {
        for (const auto& district : city.districts) {
            candidates_.push_back({district.name, place(ProjectedAtlas::project(district.label)), 1,
                                   labelStyle(zoom_ < 11 ? 12 : 13, ui::Color::hex(0x6E6690)),
                                   std::nullopt});
        }
    }
    for (const auto& poi : city.pois) {
        PlaceLook look = lookOf(poi.poiClass);
        if (zoom_ < look.fromZoom) {
            continue;
        }
        candidates_.push_back({poi.name, place(ProjectedAtlas::project(poi.location)),
                               look.priority, labelStyle(11, look.color), look.color});
    }
}

void MapLabeler::collectRoads(const ProjectedAtlas& atlas) {
    // Each road name is labelled at most once a frame, however many roads share it.
    std::set<std::string> named;
    for (const auto& road : atlas.roads()) {
        auto priority = roadPriority(road.roadClass, zoom_);
        if (!priority || road.name.empty() || named.contains(road.name)) {
            continue;
        }
        // The longest piece of the road inside the view carries the name.
        double longest = 0;
        ui::Point middle;
        const auto& points = road.line.points;
        ui::Rect view{0, 0, size_.width, size_.height};
        // Pairs consecutive points; a line of fewer than two points leaves `longest` at 0 and is
        // skipped below.
        for (std::size_t i = 1; i < points.size(); ++i) {
            ui::Point a = place(points[i - 1]);
            ui::Point b = place(points[i]);
            ui::Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
            double length = std::hypot(b.x - a.x, b.y - a.y);
            // Only the segment's midpoint must lie in the view; the segment itself may reach
            // beyond it.
            if (length > longest && view.contains(mid)) {
                longest = length;
                middle = mid;
            }
        }
        ui::TextStyle style = labelStyle(10.5, ui::Color::hex(0x4A4A4A));
        // The longest visible segment must be at least 70% of the text's width: a name 60 wide
        // needs a segment of 42. A name is recorded only once it passes, so a later road of the
        // same name may still carry it.
        if (longest <= 0 || longest < measure(road.name, style).width * 0.7) {
            continue;
        }
        named.insert(road.name);
        candidates_.push_back({road.name, middle, *priority, style, std::nullopt});
    }
}

std::optional<ui::Rect> MapLabeler::boxOf(const Candidate& candidate) {
    // A label lies whole inside the view, its anchor too: the places of the whole atlas are
    // candidates, and measuring the text of those elsewhere would cost a first frame dearly.
    if (!ui::Rect{0, 0, size_.width, size_.height}.contains(candidate.anchor)) {
        return std::nullopt;
    }
    ui::Size text = measure(candidate.text, candidate.style);
    ui::Rect box;
    if (candidate.symbol) {
        // A symbol label starts at the dot's left edge. With text 40 wide its box is 7 + 3 + 40 =
        // 50 wide.
        double left = candidate.anchor.x - kSymbolRadius;
        box = {left, candidate.anchor.y - text.height / 2, 2 * kSymbolRadius + kGap + text.width,
               text.height};
    } else {
        box = {candidate.anchor.x - text.width / 2, candidate.anchor.y - text.height / 2,
               text.width, text.height};
    }
    ui::Rect view{0, 0, size_.width, size_.height};
    // A box that sticks out of the view on any side is dropped, not moved.
    if (box.minX() < 0 || box.minY() < 0 || box.maxX() > view.maxX() || box.maxY() > view.maxY()) {
        return std::nullopt;
    }
    return box;
}

bool MapLabeler::draw(ui::Canvas& canvas, const Candidate& candidate, const ui::Rect& box) {
    // A label is painted once into a layer of its own and copied in later frames: text with a
    // halo is the slowest thing a frame of the map would otherwise paint.
    LabelKey key{candidate.text, candidate.style.font.pointSize, candidate.style.font.bold,
                 candidate.style.color.r255() << 16 | candidate.style.color.g255() << 8 |
                     candidate.style.color.b255(),
                 candidate.symbol.has_value()};
    auto found = layers_.find(key);
    if (found == layers_.end()) {
        // The label keeps its place in `placed` even when it waits here, and `paint` reports the
        // frame as incomplete.
        if (canvas.secondsLeftInFrame() < kLabelReserveSeconds) {
            return false;
        }
        // The whole cache is dropped once it holds `kLabelLayers` layers, and it fills anew from
        // the labels in view.
        if (layers_.size() >= kLabelLayers) {
            layers_.clear();
        }
        found = layers_
                    .emplace(key, canvas.makeLayer(box.size, false,
                                                   [candidate, size = box.size](ui::Canvas& c) {
                                                       paintLabel(c, candidate, size);
                                                   }))
                    .first;
    }
    // On whole device pixels, so the label is copied, not resampled.
    ui::Point at{std::round(box.x() * 2) / 2, std::round(box.y() * 2) / 2};
    canvas.drawLayer(*found->second, {at, box.size});
    return true;
}

void MapLabeler::paintLabel(ui::Canvas& canvas, const Candidate& candidate, ui::Size size) {
    // The text box is narrowed by the halo width on both sides, matching the `2 * haloWidth` that
    // `measure` adds to the width.
    ui::Rect textBox{candidate.style.haloWidth, 0, size.width - 2 * candidate.style.haloWidth,
                     size.height};
    if (candidate.symbol) {
        double middle = size.height / 2;
        // A white disc 1.2 wider than the dot, on the same centre, is painted first so the
        // coloured dot stands out on any ground.
        double ring = kSymbolRadius + 1.2;
        canvas.fillEllipse({kSymbolRadius - ring, middle - ring, 2 * ring, 2 * ring},
                           ui::Color::white());
        canvas.fillEllipse({0, middle - kSymbolRadius, 2 * kSymbolRadius, 2 * kSymbolRadius},
                           *candidate.symbol);
        // The text starts after the dot's diameter and the gap.
        double offset = 2 * kSymbolRadius + kGap;
        textBox = {textBox.x() + offset, 0, textBox.width() - offset, size.height};
    }
    canvas.drawText(candidate.text, textBox, candidate.style);
}

ui::Size MapLabeler::measure(const std::string& text, const ui::TextStyle& style) {
    // Main thread only, as painting is.
    static std::map<std::pair<std::string, double>, ui::Size> knownSizes;
    static const ui::TextMeasurer* knownMeasurer = nullptr;
    const ui::TextMeasurer* measurer = &ui::TextMeasurer::current();
    // Sizes depend on the measurer, so all cached sizes are forgotten when it changes.
    if (measurer != knownMeasurer) {
        knownSizes.clear();
        knownMeasurer = measurer;
    }
    // Adding 1000 for bold keeps bold and regular text of the same point size apart, for point
    // sizes below 1000.
    auto key = std::pair(text, style.font.pointSize + (style.font.bold ? 1000 : 0));
    auto found = knownSizes.find(key);
    if (found != knownSizes.end()) {
        return found->second;
    }
    ui::Size size = ui::TextMeasurer::current().measure(text, style, 0);
    // The halo reaches beyond the glyphs.
    size = {std::ceil(size.width + 2 * style.haloWidth), std::ceil(size.height)};
    knownSizes.emplace(std::move(key), size);
    return size;
}

}  // namespace mapkit
