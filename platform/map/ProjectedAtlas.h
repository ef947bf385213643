#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "map/MapAtlas.h"
#include "ui/Geometry.h"

namespace mapkit {

// The map's features projected once onto the Web Mercator plane of zoom 0 (the world 256 points
// wide), so that painting them at any zoom is a scale and a shift instead of trigonometry for
// every vertex of every frame. Made for one atlas; a new atlas (a downloaded city) needs a new one.
class ProjectedAtlas {
  public:
    using Points = std::vector<ui::Point>;

    struct Area {
        std::vector<Points> rings;
        ui::Rect bounds;
    };
    struct Line {
        Points points;
        ui::Rect bounds;
    };
    struct River {
        Line line;
        // The river's width on the zoom-0 plane: metres turned into points at its latitude.
        double width = 0;
    };
    struct RoadLine {
        Line line;
        RoadClass roadClass = RoadClass::Local;
        RoadLevel level = RoadLevel::Ground;
        std::string name;
    };

    explicit ProjectedAtlas(std::shared_ptr<const MapAtlas> atlas);
    // The projection of the atlas, shared by every map view of the process: made once per atlas.
    static std::shared_ptr<const ProjectedAtlas> of(const std::shared_ptr<const MapAtlas>& atlas);

    const MapAtlas& atlas() const { return *atlas_; }
    std::uint64_t generation() const { return atlas_->generation(); }

    const std::vector<Area>& land() const { return land_; }
    const std::vector<Area>& cityAreas() const { return cityAreas_; }
    const std::vector<Area>& greens() const { return greens_; }
    const std::vector<Area>& lakes() const { return lakes_; }
    const std::vector<River>& rivers() const { return rivers_; }
    // District outlines, drawn as boundaries.
    const std::vector<Line>& boundaries() const { return boundaries_; }
    const std::vector<RoadLine>& roads() const { return roads_; }

    static ui::Point project(Coordinate at);

  private:
    void addCity(const CityMap& city);
    static Area areaOf(const std::vector<Polygon>& polygons);
    static Line lineOf(const std::vector<Coordinate>& points, bool closed = false);

    std::shared_ptr<const MapAtlas> atlas_;
    std::vector<Area> land_;
    std::vector<Area> cityAreas_;
    std::vector<Area> greens_;
    std::vector<Area> lakes_;
    std::vector<River> rivers_;
    std::vector<Line> boundaries_;
    std::vector<RoadLine> roads_;
};

}  // namespace mapkit
