#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/AnnotationView.h"
#include "map/LocationService.h"
#include "map/MapCamera.h"
#include "map/MapPainter.h"
#include "map/MapViewDelegate.h"
#include "map/UserLocationAnnotation.h"
#include "ui/View.h"

namespace mapkit {

class UserLocationView;

// The map as a person sees it: our map data painted for the camera's region, the annotations'
// views on their coordinates (southern ones in front) and the device's position as a blue dot.
// A person pans it with a drag and zooms in with a double tap or the mouse wheel. Each change of
// the region is announced once to the delegate, after the call or gesture that made it. Main
// thread only.
//
//   auto map = mapkit::MapView::create({0, 0, width, height});
//   map->setDelegate(weak_from_this());                       // regionDidChange, viewForAnnotation
//   map->setRegion({{31.2304, 121.4737}, {0.1, 0.1}}, true);  // centre and span in degrees
//   map->addAnnotation(mapkit::PointAnnotation::create({31.2319, 121.4815}, 0));
class MapView : public ui::View {
  public:
    // A new map looks at the device's position from this zoom (a district and its neighbours).
    static constexpr double kDefaultZoom = 12;
    // Tiles kept while the map is hidden: enough to show it again at once.
    static constexpr std::size_t kTilesKeptWhileHidden = 24;
    // A drag moves the map once the finger has travelled this far, in points.
    static constexpr double kDragThreshold = 10;
    // One notch of the wheel zooms by this many levels.
    static constexpr double kWheelZoomStep = 0.5;
    // Wheel zooming is one change, announced when the wheel has rested this long.
    static constexpr double kWheelRestSeconds = 0.25;

    static std::shared_ptr<MapView> create(const ui::Rect& frame);

    void setDelegate(std::weak_ptr<MapViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // The screen that shows the map forwards these.
    void viewWillAppear();
    // Lets go of most painted tiles: a hidden map should not hold on to memory.
    void viewWillDisappear();

    // The area shown: its centre and span in degrees. Setting a region shows the whole span as
    // large as it fits around its centre.
    Region region() const;
    void setRegion(const Region& region, bool animated);
    Coordinate centerCoordinate() const { return camera_.center(); }
    // Moves the centre, keeping the zoom.
    void setCenterCoordinate(Coordinate at, bool animated);
    double zoomLevel() const { return camera_.zoom(); }
    void setZoomLevel(double zoom, bool animated);
    const MapCamera& camera() const { return camera_; }

    // The device's position: shown as a blue dot while shown and known.
    bool showsUserLocation() const { return showsUserLocation_; }
    void setShowsUserLocation(bool shows);
    // Moves the blue dot; the fix's accuracy sizes its pale circle.
    void updateLocationData(const UserLocation& location);
    const UserLocationAnnotation& userLocation() const { return *userLocation_; }

    // Annotations added by the map's users, in the order they were added (the device's position
    // is not one of them).
    void addAnnotation(std::shared_ptr<Annotation> annotation);
    void removeAnnotation(const std::shared_ptr<Annotation>& annotation);
    void removeAnnotations(const std::vector<std::shared_ptr<Annotation>>& annotations);
    const std::vector<std::shared_ptr<Annotation>>& annotations() const { return annotations_; }
    // The view that marks the annotation (the blue dot's for the user location), once the map
    // has laid it out; null before.
    std::shared_ptr<AnnotationView> viewFor(const Annotation& annotation) const;
    // A view of a removed annotation with that reuse identifier, for the delegate to reuse.
    std::shared_ptr<AnnotationView> dequeueReusableAnnotationView(const std::string& identifier);

    // Where a coordinate appears in the map's bounds, and which coordinate a point shows.
    ui::Point pointFor(Coordinate at) const;
    Coordinate coordinateAt(ui::Point point) const;

    // Painted tiles kept for the next frames, and the memory they take.
    std::size_t tileCount() const { return painter_.tiles().count(); }
    std::size_t tileBytes() const { return painter_.tiles().byteCount(); }

    std::string className() const override { return "MapView"; }
    void draw(ui::Canvas& canvas) override;
    void touchesBegan(const ui::Touch& touch) override;
    void touchesMoved(const ui::Touch& touch) override;
    void touchesEnded(const ui::Touch& touch) override;
    void touchesCancelled(const ui::Touch& touch) override;
    bool scrollWheel(ui::Point windowLocation, double dx, double dy) override;

  protected:
    explicit MapView(const ui::Rect& frame);
    void layoutSubviews() override;

  private:
    struct Drag {
        ui::Point start;
        MapCamera startCamera;
        bool moving = false;
    };

    // Moves the camera; when it changed and `announce`, tells the delegate after this turn.
    bool moveCamera(const MapCamera& camera);
    void announceRegionChange(bool animated);
    std::shared_ptr<AnnotationView> makeView(const std::shared_ptr<Annotation>& annotation);
    void placeViews();
    void dropView(const Annotation& annotation);

    std::weak_ptr<MapViewDelegate> delegate_;
    MapCamera camera_;
    MapPainter painter_;
    std::vector<std::shared_ptr<Annotation>> annotations_;
    std::map<const Annotation*, std::shared_ptr<AnnotationView>> views_;
    std::multimap<std::string, std::shared_ptr<AnnotationView>> reusable_;
    std::shared_ptr<UserLocationAnnotation> userLocation_;
    bool showsUserLocation_ = false;
    bool userLocationKnown_ = false;
    std::optional<Drag> drag_;
    // Counts wheel notches, so that only the last one's rest announces the change.
    unsigned wheelTurns_ = 0;
};

}  // namespace mapkit
