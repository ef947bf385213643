/*
 * A map view that keeps one camera and derives everything from it. Painting hands the camera to a
 * MapPainter, layout places each annotation's view at the camera's point for its coordinate, and
 * gestures and setters replace the camera through moveCamera. Region changes are posted to the
 * main run loop rather than announced inside the call, and the posted task holds the map only
 * weakly. Annotation views are made during layout, by the delegate or by default, and on removal
 * they go to a capped reuse pool keyed by identifier.
 */
#include "map/MapView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/RunLoop.h"
#include "map/MapData.h"
#include "map/UserLocationView.h"

namespace mapkit {

namespace {

// Upper bound of the reuse pool per identifier: enough for a home's vehicles.
constexpr std::size_t kReusePerIdentifier = 32;

double distance(ui::Point a, ui::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// The constructor is protected, so make_shared cannot reach it. The map must be owned by a
// shared_ptr because posted tasks reach it through weak_from_this.
std::shared_ptr<MapView> MapView::create(const ui::Rect& frame) {
    return std::shared_ptr<MapView>(new MapView(frame));
}

MapView::MapView(const ui::Rect& frame)
    : View(frame),
      camera_(DeviceLocation::current(), kDefaultZoom),
      userLocation_(std::make_shared<UserLocationAnnotation>()) {
    // Marks near the edge must not spill over the screen's other views.
    setClipsToBounds(true);
    // The data loads while the first frames show land, instead of holding up the launch; tests
    // (on the virtual clock) load it only when something needs it.
    if (!foundation::RunLoop::main().isVirtual()) {
        MapData::preload();
    }
}

void MapView::viewWillAppear() {
    setNeedsDisplay();
}

void MapView::viewWillDisappear() {
    painter_.trim(kTilesKeptWhileHidden);
}

// Camera.

Region MapView::region() const {
    return camera_.region(bounds().size);
}

void MapView::setRegion(const Region& region, bool animated) {
    if (moveCamera(MapCamera::fitting(region, bounds().size))) {
        announceRegionChange(animated);
    }
}

void MapView::setCenterCoordinate(Coordinate at, bool animated) {
    if (moveCamera(MapCamera(at, camera_.zoom()))) {
        announceRegionChange(animated);
    }
}

void MapView::setZoomLevel(double zoom, bool animated) {
    if (moveCamera(MapCamera(camera_.center(), zoom))) {
        announceRegionChange(animated);
    }
}

bool MapView::moveCamera(const MapCamera& camera) {
    // An unchanged camera neither redraws nor lets callers announce, so setting the same region
    // twice tells the delegate nothing.
    if (camera == camera_) {
        return false;
    }
    camera_ = camera;
    setNeedsLayout();
    setNeedsDisplay();
    return true;
}

void MapView::announceRegionChange(bool animated) {
    // Only a weak reference goes into the task, so a pending announcement does not keep a
    // dismissed map alive.
    std::weak_ptr<View> weak = weak_from_this();
    // The delegate is read when the news arrives: a screen that left meanwhile hears nothing.
    foundation::RunLoop::main().post([weak, animated] {
        auto map = std::static_pointer_cast<MapView>(weak.lock());
        if (!map) {
            return;
        }
        if (auto delegate = map->delegate_.lock()) {
            delegate->regionDidChange(*map, animated);
        }
    });
}

ui::Point MapView::pointFor(Coordinate at) const {
    return camera_.pointFor(at, bounds().size);
}

Coordinate MapView::coordinateAt(ui::Point point) const {
    return camera_.coordinateAt(point, bounds().size);
}

// The device's position.

void MapView::setShowsUserLocation(bool shows) {
    if (shows == showsUserLocation_) {
        return;
    }
    showsUserLocation_ = shows;
    // Hiding drops the dot's view at once; showing only asks for layout, which adds the dot once a
    // fix has come.
    if (!shows) {
        dropView(*userLocation_);
    }
    setNeedsLayout();
}

void MapView::updateLocationData(const UserLocation& location) {
    userLocation_->setCoordinate(location.coordinate);
    userLocation_->setHorizontalAccuracy(location.horizontalAccuracy);
    // Nothing here clears this flag, so the dot stays at the last fix when updates stop.
    userLocationKnown_ = true;
    setNeedsLayout();
}

// Annotations.

void MapView::addAnnotation(std::shared_ptr<Annotation> annotation) {
    // Null and already-added annotations are ignored, so each one appears once.
    if (!annotation || std::ranges::find(annotations_, annotation) != annotations_.end()) {
        return;
    }
    annotations_.push_back(std::move(annotation));
    setNeedsLayout();
}

void MapView::removeAnnotation(const std::shared_ptr<Annotation>& annotation) {
    auto found = std::ranges::find(annotations_, annotation);
    if (found == annotations_.end()) {
        return;
    }
    dropView(*annotation);
    annotations_.erase(found);
}

void MapView::removeAnnotations(const std::vector<std::shared_ptr<Annotation>>& annotations) {
    // A copy: the argument is often annotations() itself.
    auto removing = annotations;
    for (const auto& annotation : removing) {
        removeAnnotation(annotation);
    }
}

void MapView::dropView(const Annotation& annotation) {
    auto found = views_.find(&annotation);
    if (found == views_.end()) {
        return;
    }
    auto view = found->second;
    views_.erase(found);
    view->removeFromSuperview();
    // Only views with a reuse identifier go to the pool, never the blue dot's, and at most 32 per
    // identifier; the rest are let go. Detaching the annotation keeps the pool from holding
    // removed annotations.
    if (!view->reuseIdentifier().empty() && !annotation.isUserLocation() &&
        reusable_.count(view->reuseIdentifier()) < kReusePerIdentifier) {
        view->setAnnotation(nullptr);
        reusable_.emplace(view->reuseIdentifier(), view);
    }
}

std::shared_ptr<AnnotationView> MapView::viewFor(const Annotation& annotation) const {
    auto found = views_.find(&annotation);
    return found == views_.end() ? nullptr : found->second;
}

std::shared_ptr<AnnotationView> MapView::dequeueReusableAnnotationView(
    const std::string& identifier) {
    // Any one pooled view with that identifier is handed out and leaves the pool, so it is never
    // given out twice.
    auto found = reusable_.find(identifier);
    if (found == reusable_.end()) {
        return nullptr;
    }
    auto view = found->second;
    reusable_.erase(found);
    return view;
}

std::shared_ptr<AnnotationView> MapView::makeView(const std::shared_ptr<Annotation>& annotation) {
    std::shared_ptr<AnnotationView> view;
    if (auto delegate = delegate_.lock()) {
        view = delegate->viewForAnnotation(*this, annotation);
    }
    if (!view) {
        view = annotation->isUserLocation() ? UserLocationView::create(annotation)
                                            : AnnotationView::create(annotation, "defaultPin");
    } else if (view->annotation() != annotation) {
        view->setAnnotation(annotation);
    }
    addSubview(view);
    view->beginDrop(foundation::RunLoop::main().now());
    return view;
}

void MapView::layoutSubviews() {
    std::vector<std::shared_ptr<Annotation>> shown = annotations_;
    if (showsUserLocation_ && userLocationKnown_) {
        shown.insert(shown.begin(), userLocation_);
    }
    for (const auto& annotation : shown) {
        // Only annotations without a view get one; views leave views_ only through dropView.
        if (!views_.contains(annotation.get())) {
            views_[annotation.get()] = makeView(annotation);
        }
    }
    placeViews();
}

void MapView::placeViews() {
    std::vector<std::shared_ptr<AnnotationView>> order;
    for (const auto& [annotation, view] : views_) {
        view->setFrame(view->frameAt(pointFor(annotation->coordinate())));
        order.push_back(view);
    }
    // The blue dot lies under the pins; of the pins, the southern ones stand in front.
    std::ranges::stable_sort(order, [](const auto& a, const auto& b) {
        bool aUser = a->annotation() && a->annotation()->isUserLocation();
        bool bUser = b->annotation() && b->annotation()->isUserLocation();
        if (aUser != bUser) {
            return aUser;
        }
        return a->frame().maxY() < b->frame().maxY();
    });
    // Bringing each view to the front in sorted order leaves the last one, the lowest on screen,
    // frontmost, and the dot behind all the pins.
    for (const auto& view : order) {
        bringSubviewToFront(*view);
    }
    if (auto dot = std::dynamic_pointer_cast<UserLocationView>(viewFor(*userLocation_))) {
        // Metres per point is the parallel's length at the dot's latitude divided by the world's
        // width in points at this zoom. An accuracy of 50 m at 10 m per point gives a 5-point
        // radius.
        double metresPerPoint =
            2 * std::numbers::pi * kEarthRadiusMetres *
            std::cos(userLocation_->coordinate().latitude * std::numbers::pi / 180) /
            MapCamera::worldSize(camera_.zoom());
        dot->setAccuracyRadius(userLocation_->horizontalAccuracy() / metresPerPoint);
    }
}

// Painting.

void MapView::draw(ui::Canvas& canvas) {
    if (painter_.paint(canvas, camera_, bounds().size)) {
        return;
    }
    // Tiles are missing: ask for the next frame, after this one (a change made while painting
    // would count as painted).
    std::weak_ptr<View> weak = weak_from_this();
    foundation::RunLoop::main().post([weak] {
        if (auto map = weak.lock()) {
            map->setNeedsDisplay();
        }
    });
}

// Gestures.

void MapView::touchesBegan(const ui::Touch& touch) {
    // The camera at touch-down is kept, so each move pans from it by the whole offset instead of
    // adding up small steps.
    drag_ = Drag{convertFromWindow(touch.windowLocation), camera_, false};
}

void MapView::touchesMoved(const ui::Touch& touch) {
    if (!drag_) {
        return;
    }
    ui::Point at = convertFromWindow(touch.windowLocation);
    // A finger 6 points from where it landed does nothing. Once the drag passes 10 points it stays
    // moving, even if the finger comes back closer.
    if (!drag_->moving && distance(at, drag_->start) < kDragThreshold) {
        return;
    }
    drag_->moving = true;
    moveCamera(drag_->startCamera.panned(drag_->start, at, bounds().size));
}

void MapView::touchesEnded(const ui::Touch& touch) {
    if (!drag_) {
        return;
    }
    // A drag is announced once, here, not on each move. A drag that ends with the camera where it
    // started counts as none and may still be a double tap.
    bool moved = drag_->moving && camera_ != drag_->startCamera;
    drag_.reset();
    if (moved) {
        announceRegionChange(false);
        return;
    }
    if (touch.tapCount == 2) {
        ui::Point at = convertFromWindow(touch.windowLocation);
        // A double tap zooms in by one level about the tapped point.
        if (moveCamera(camera_.zoomed(camera_.zoom() + 1, at, bounds().size))) {
            announceRegionChange(true);
        }
    }
}

void MapView::touchesCancelled(const ui::Touch&) {
    if (drag_ && drag_->moving && camera_ != drag_->startCamera) {
        announceRegionChange(false);
    }
    drag_.reset();
}

bool MapView::scrollWheel(ui::Point windowLocation, double, double dy) {
    // A purely horizontal scroll answers false, as not handled.
    if (dy == 0) {
        return false;
    }
    ui::Point at = convertFromWindow(windowLocation);
    // A camera that does not change still counts as handled, but it schedules no announcement.
    if (!moveCamera(camera_.zoomed(camera_.zoom() + dy * kWheelZoomStep, at, bounds().size))) {
        return true;
    }
    // For example, notches at 0, 0.1 and 0.2 s are turns 1 to 3. Of the checks at 0.25, 0.35 and
    // 0.45 s, only the last finds its turn still current, so only it announces.
    unsigned turn = ++wheelTurns_;
    std::weak_ptr<View> weak = weak_from_this();
    foundation::RunLoop::main().postAfter(kWheelRestSeconds, [weak, turn] {
        auto map = std::static_pointer_cast<MapView>(weak.lock());
        if (map && map->wheelTurns_ == turn) {
            map->announceRegionChange(false);
        }
    });
    return true;
}

}  // namespace mapkit
