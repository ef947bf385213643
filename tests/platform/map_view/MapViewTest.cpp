/*
 * Tests MapView's camera, gestures, delegate announcements and annotation views on a virtual run
 * loop. The fixture builds a 320 by 568 map and gives it a recording delegate that logs each
 * regionDidChange and provides a reusable picture view for pins tagged 1. Touches go straight to
 * the view's handlers through a member-pointer helper, or through a Window when double-tap
 * detection is under test. The tests check that announcements reach the delegate only from the run
 * loop and once per change, that gestures keep the touched ground under the finger, and how pin
 * views are laid out, stacked and reused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/RunLoop.h"
#include "map/MapView.h"
#include "map/PointAnnotation.h"
#include "map/UserLocationView.h"
#include "platform/ui/RecordingCanvas.h"
#include "ui/Window.h"

namespace {

using mapkit::AnnotationView;
using mapkit::Coordinate;
using mapkit::MapView;
using mapkit::PointAnnotation;
using ::testing::ElementsAre;

// A point in Shanghai used as the centre of most regions.
constexpr Coordinate kPeoplesSquare{31.230416, 121.473701};

// Keeps the region changes it hears, and gives pins tagged 1 a picture under the homes' reuse
// identifier; other pins get the map's default.
class Delegate : public mapkit::MapViewDelegate {
  public:
    // Logs whether each change was animated, and the centre at the moment it is announced.
    void regionDidChange(MapView& map, bool animated) override {
        changes.push_back(animated);
        centers.push_back(map.centerCoordinate());
    }
    std::shared_ptr<AnnotationView> viewForAnnotation(
        MapView& map, const std::shared_ptr<mapkit::Annotation>& annotation) override {
        ++asked;
        auto pin = std::dynamic_pointer_cast<PointAnnotation>(annotation);
        // Pins that are not PointAnnotations, or whose tag is not 1, return null, so the map uses
        // its default pin.
        if (!pin || pin->tag() != 1) {
            return nullptr;
        }
        // Reuses a view from a removed pin when one is queued under this identifier, and creates
        // one otherwise.
        auto view = map.dequeueReusableAnnotationView("myAnnotation");
        if (!view) {
            view = AnnotationView::create(annotation, "myAnnotation");
        }
        view->setImage(ui::Image::withColor(ui::Color::redColor(), {24, 24}));
        view->setAnimatesDrop(true);
        return view;
    }

    std::vector<bool> changes;
    std::vector<Coordinate> centers;
    int asked = 0;
};

class MapViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loop.reset();
        loop.useVirtualClock();
        map->setDelegate(delegate);
    }
    void TearDown() override { loop.reset(); }

    // Calls one touch phase handler on the map with a single touch carrying a tap count.
    void touch(void (MapView::*phase)(const ui::Touch&), ui::Point at, int taps = 1) {
        (map.get()->*phase)(ui::Touch{at, taps});
    }

    foundation::RunLoop& loop = foundation::RunLoop::main();
    // The same size as a phone screen in points, which the zoom arithmetic below relies on.
    std::shared_ptr<MapView> map = MapView::create({0, 0, 320, 568});
    std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
};

TEST_F(MapViewTest, ARegionIsShownWholeAroundItsCentre) {
    map->setRegion({kPeoplesSquare, {0.1, 0.1}}, true);
    // The width limits a 0.1° square on a phone: about zoom 12.1.
    EXPECT_NEAR(map->zoomLevel(), std::log2(320 * 360 / (256 * 0.1)), 1e-9);
    auto shown = map->region();
    EXPECT_NEAR(shown.span.longitudeDelta, 0.1, 1e-9);
    // The screen is taller than it is wide, so more latitude than asked is shown.
    EXPECT_GT(shown.span.latitudeDelta, 0.1);
    EXPECT_EQ(map->centerCoordinate(), kPeoplesSquare);

    ui::Point middle = map->pointFor(kPeoplesSquare);
    // The centre lands in the middle of the 320 by 568 frame.
    EXPECT_NEAR(middle.x, 160, 1e-9);
    EXPECT_NEAR(middle.y, 284, 1e-9);
    Coordinate corner = map->coordinateAt({0, 0});
    ui::Point back = map->pointFor(corner);
    EXPECT_NEAR(back.x, 0, 1e-6);
    EXPECT_NEAR(back.y, 0, 1e-6);
    // The left edge lies half the 0.1° span, 0.05°, west of the centre.
    EXPECT_NEAR(corner.longitude, kPeoplesSquare.longitude - 0.05, 1e-9);

    // A tiny span stops at the nearest zoom; a garbage one at the farthest.
    map->setRegion({kPeoplesSquare, {0, 0}}, false);
    EXPECT_EQ(map->zoomLevel(), mapkit::MapCamera::kMaxZoom);
    map->setRegion({kPeoplesSquare, {NAN, 1e9}}, false);
    EXPECT_EQ(map->zoomLevel(), mapkit::MapCamera::kMinZoom);
}

TEST_F(MapViewTest, EachProgrammaticChangeIsAnnouncedOnceAfterTheCall) {
    map->setRegion({kPeoplesSquare, {0.1, 0.1}}, true);
    EXPECT_TRUE(delegate->changes.empty()) << "never inside the call";
    loop.runUntilIdle();
    // Setting the region it already shows makes no announcement, so only two changes are recorded.
    map->setRegion({kPeoplesSquare, {0.1, 0.1}}, true);  // nothing changes
    Coordinate bund{31.2400, 121.4900};
    map->setCenterCoordinate(bund, false);
    double zoom = map->zoomLevel();
    loop.runUntilIdle();
    EXPECT_THAT(delegate->changes, ElementsAre(true, false));
    EXPECT_EQ(delegate->centers.back(), bund);
    EXPECT_EQ(map->zoomLevel(), zoom) << "the centre moves alone";

    // A screen that cleared its delegate hears nothing, even of a change made before.
    map->setZoomLevel(15, true);
    map->setDelegate({});
    loop.runUntilIdle();
    EXPECT_EQ(delegate->changes.size(), 2u);
}

TEST_F(MapViewTest, ADragPansTheMapAndAnnouncesOnceWhenItEnds) {
    Coordinate under = map->coordinateAt({100, 300});
    touch(&MapView::touchesBegan, {100, 300});
    // A move of 4 by 3 points, 5 in all, stays within the drag threshold, and the map keeps its
    // initial centre on the device location.
    touch(&MapView::touchesMoved, {104, 303});
    EXPECT_EQ(map->centerCoordinate(), mapkit::DeviceLocation::current()) << "within the threshold";
    touch(&MapView::touchesMoved, {150, 260});
    touch(&MapView::touchesMoved, {180, 250});
    loop.runUntilIdle();
    EXPECT_TRUE(delegate->changes.empty()) << "not while the finger moves";
    touch(&MapView::touchesEnded, {180, 250});
    loop.runUntilIdle();
    EXPECT_THAT(delegate->changes, ElementsAre(false));
    ui::Point now = map->pointFor(under);
    // The coordinate first under the finger ends up under the point where the finger lifted.
    EXPECT_NEAR(now.x, 180, 1e-6) << "the ground follows the finger";
    EXPECT_NEAR(now.y, 250, 1e-6);
}

TEST_F(MapViewTest, ADoubleTapAndTheWheelZoomAroundThePointer) {
    double zoom = map->zoomLevel();
    Coordinate under = map->coordinateAt({60, 100});
    // A touch with two taps zooms in by 1 around the touched point and is announced as animated.
    touch(&MapView::touchesBegan, {60, 100}, 2);
    touch(&MapView::touchesEnded, {60, 100}, 2);
    loop.runUntilIdle();
    EXPECT_DOUBLE_EQ(map->zoomLevel(), zoom + 1);
    EXPECT_NEAR(map->pointFor(under).x, 60, 1e-6);
    EXPECT_NEAR(map->pointFor(under).y, 100, 1e-6);
    EXPECT_THAT(delegate->changes, ElementsAre(true));

    // Three notches are one change, announced when the wheel rests.
    for (int notch = 0; notch < 3; ++notch) {
        EXPECT_TRUE(map->scrollWheel({200, 400}, 0, 1));
        loop.advance(0.1);
    }
    EXPECT_DOUBLE_EQ(map->zoomLevel(), zoom + 2.5);
    EXPECT_EQ(delegate->changes.size(), 1u);
    // Once the wheel has rested for kWheelRestSeconds, a single non-animated change is announced.
    loop.advance(MapView::kWheelRestSeconds);
    EXPECT_THAT(delegate->changes, ElementsAre(true, false));
}

// Two taps through the window, as the shell and the test driver deliver them: the window counts
// them, and only a quick pair close together is a double tap that zooms in about its point.
TEST_F(MapViewTest, TwoQuickTapsCloseTogetherThroughTheWindowZoomInAboutThePoint) {
    struct Case {
        const char* name;
        ui::Point second;
        double pause;
        bool zooms;
    };
    // Only a second tap about 3.6 points away after 0.1 s counts as a double tap. A tap far away,
    // or at the same spot after 1 s, does not.
    const Case cases[] = {
        {"a double tap", {62, 103}, 0.1, true},
        {"far apart", {200, 400}, 0.1, false},
        {"a long pause", {60, 100}, 1.0, false},
    };
    auto window = ui::Window::create({0, 0, 320, 568});
    window->showContentView(map, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the region and advances 1 s, so taps and announcements from the
        // previous case cannot pair with or leak into this one.
        map->setRegion({kPeoplesSquare, {0.1, 0.1}}, false);
        loop.advance(1);
        delegate->changes.clear();
        double zoom = map->zoomLevel();
        Coordinate under = map->coordinateAt(c.second);
        window->tap({60, 100});
        loop.advance(c.pause);
        window->tap(c.second);
        loop.runUntilIdle();
        EXPECT_DOUBLE_EQ(map->zoomLevel(), c.zooms ? zoom + 1 : zoom);
        EXPECT_EQ(delegate->changes.size(), c.zooms ? 1U : 0U);
        // Whether or not it zooms, the ground under the second tap stays in place.
        EXPECT_NEAR(map->pointFor(under).x, c.second.x, 1e-6) << "the tapped ground stays put";
        EXPECT_NEAR(map->pointFor(under).y, c.second.y, 1e-6);
    }
}

TEST_F(MapViewTest, PinsStandOnTheirPointsWithTheDelegatesViewOrTheDefault) {
    map->setRegion({kPeoplesSquare, {0.1, 0.1}}, false);
    auto pictured = PointAnnotation::create({31.22, 121.46}, 1);
    auto plain = PointAnnotation::create({31.24, 121.48}, 2);
    map->addAnnotation(pictured);
    map->addAnnotation(plain);
    // Annotation views are made in layout, not in addAnnotation.
    EXPECT_EQ(map->viewFor(*pictured), nullptr) << "views come with the next layout";
    map->layoutIfNeeded();

    auto picture = map->viewFor(*pictured);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->reuseIdentifier(), "myAnnotation");
    EXPECT_TRUE(picture->animatesDrop());
    ui::Point at = map->pointFor(pictured->coordinate());
    EXPECT_EQ(picture->frame().center(), at) << "a picture is centred on its point";

    auto pin = map->viewFor(*plain);
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->reuseIdentifier(), "defaultPin");
    ui::Point tip = map->pointFor(plain->coordinate());
    // The default pin's bottom centre, its tip, sits on the coordinate, while a picture view is
    // centred on it.
    EXPECT_EQ((ui::Point{pin->frame().midX(), pin->frame().maxY()}), tip) << "a pin on its tip";
    uitest_support::RecordingCanvas canvas;
    pin->draw(canvas);
    ASSERT_EQ(canvas.pathFills.size(), 1u);
    EXPECT_EQ(canvas.pathFills[0].color, ui::Color::hex(0xE0463C)) << "red by default";

    // The southern pin stands in front.
    const auto& subviews = map->subviews();
    // The pin at 31.22 lies south of the one at 31.24 and is stacked last, in front.
    EXPECT_EQ(subviews.back(), picture);

    // Moving the map moves the pins; the delegate is asked once per annotation.
    map->setCenterCoordinate({31.25, 121.50}, false);
    map->layoutIfNeeded();
    EXPECT_EQ(picture->frame().center(), map->pointFor(pictured->coordinate()));
    // The second layout only moves the existing views and does not ask the delegate again.
    EXPECT_EQ(delegate->asked, 2);
}

TEST_F(MapViewTest, RemovedPinsLeaveAndTheirViewsAreReused) {
    for (int i = 0; i < 3; ++i) {
        // All three pins carry tag 1, so each gets a "myAnnotation" view from the delegate.
        map->addAnnotation(PointAnnotation::create({31.2 + i * 0.01, 121.47}, 1));
    }
    map->layoutIfNeeded();
    auto first = map->viewFor(*map->annotations()[0]);
    map->removeAnnotations(map->annotations());
    EXPECT_TRUE(map->annotations().empty());
    EXPECT_TRUE(map->subviews().empty());

    auto again = PointAnnotation::create(kPeoplesSquare, 1);
    map->addAnnotation(again);
    map->layoutIfNeeded();
    auto reused = map->viewFor(*again);
    ASSERT_TRUE(reused);
    EXPECT_EQ(reused->annotation(), again);
    // After removal the view waits for reuse, and the delegate's dequeue returns the same object
    // for the new pin.
    EXPECT_EQ(reused, first) << "the delegate took a view of the removed pins";
}

TEST_F(MapViewTest, TheDevicesPositionIsABlueDotUnderThePins) {
    map->setRegion({kPeoplesSquare, {0.1, 0.1}}, false);
    map->addAnnotation(PointAnnotation::create(kPeoplesSquare, 2));
    map->updateLocationData({kPeoplesSquare, 100, 0});
    map->layoutIfNeeded();
    // A location update alone shows no view until showsUserLocation is turned on.
    EXPECT_EQ(map->viewFor(map->userLocation()), nullptr) << "not shown until asked";

    map->setShowsUserLocation(true);
    map->layoutIfNeeded();
    auto dot =
        std::dynamic_pointer_cast<mapkit::UserLocationView>(map->viewFor(map->userLocation()));
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->frame().center(), map->pointFor(kPeoplesSquare));
    // The dot is the first subview, so it is drawn beneath the pins.
    EXPECT_EQ(map->subviews().front(), dot);
    // 100 m at zoom 12.1 over Shanghai: about 4 points.
    double metresPerPoint = 2 * M_PI * mapkit::kEarthRadiusMetres *
                            std::cos(kPeoplesSquare.latitude * M_PI / 180) /
                            mapkit::MapCamera::worldSize(map->zoomLevel());
    EXPECT_NEAR(dot->accuracyRadius(), 100 / metresPerPoint, 1e-9);

    map->setShowsUserLocation(false);
    map->layoutIfNeeded();
    EXPECT_EQ(map->viewFor(map->userLocation()), nullptr);
}

}  // namespace
