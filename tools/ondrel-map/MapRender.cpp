/*
 * Parses the render command's options, paints a map view of the requested size and writes it as a
 * PNG. It answers an exit status: 2 for bad options, 1 when the file cannot be written, 0
 * otherwise.
 */
#include "MapRender.h"

#include <cstdio>

#include "map/DeviceLocation.h"
#include "map/MapView.h"
#include "render/Renderer.h"

namespace maptool {

namespace {

std::string valueOf(const std::map<std::string, std::string>& options, const std::string& key) {
    auto found = options.find(key);
    return found == options.end() ? std::string() : found->second;
}

}  // namespace

int MapRender::run(const std::map<std::string, std::string>& options) {
    mapkit::Coordinate center;
    double zoom = 0;
    int width = 0;
    int height = 0;
    char end = 0;
    std::string out = valueOf(options, "--out");
    // Each sscanf reads one character past the value, so trailing text is refused: "12" fills 1
    // field but "12x" fills 2, and "320x568" fills 2 but "320x568px" fills 3. Sizes must lie
    // between 1 and 4096.
    if (!mapkit::DeviceLocation::parse(valueOf(options, "--center").c_str(), center) ||
        std::sscanf(valueOf(options, "--zoom").c_str(), "%lf%c", &zoom, &end) != 1 ||
        std::sscanf(valueOf(options, "--size").c_str(), "%dx%d%c", &width, &height, &end) != 2 ||
        width <= 0 || height <= 0 || width > 4096 || height > 4096 || out.empty()) {
        err_ << "render needs --center LAT,LON --zoom Z --size WxH --out FILE.png\n";
        return 2;
    }
    render::Renderer::installPlatformServices();
    auto map =
        mapkit::MapView::create({0, 0, static_cast<double>(width), static_cast<double>(height)});
    map->setCenterCoordinate(center, false);
    map->setZoomLevel(zoom, false);
    // The view's center and zoom are set without animation before painting.
    if (!render::Renderer().renderToPNG(*map, out)) {
        err_ << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

}  // namespace maptool
