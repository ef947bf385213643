/*
 * Tests map rendering against the fixture city's map data, recording the draw calls on a canvas
 * with no pixels. paintTile projects a coordinate, snaps to the tile grid and paints one tile, so
 * the tests can check stroke colours, widths and order. The view tests build a phone-sized
 * MapView, set a region and draw. They check label halos and overlap, how painting spreads over
 * several frames when the canvas reports no time left, and the tile cache limit. SetUp uses a
 * virtual clock and points the map data at the fixture directory; TearDown resets both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/RunLoop.h"
#include "map/MapCamera.h"
#include "map/MapData.h"
#include "map/MapStyle.h"
#include "map/MapView.h"
#include "map/ProjectedAtlas.h"
#include "map/TilePainter.h"
#include "platform/ui/RecordingCanvas.h"

namespace {

using mapkit::Coordinate;
using mapkit::MapCamera;
using mapkit::MapStyle;
using mapkit::MapView;

// The fixture city 测试市: a grid of roads, the river 清河 (80 m wide) running east-west at
// latitude 30.022482, an elevated expressway across, districts 西区 and 东区.
constexpr Coordinate kRiver{30.022482, 110.02};
// A point inside the street grid, used to centre tiles and views.
constexpr Coordinate kCityMiddle{30.0135, 110.0155};

// A recording canvas whose frame has no time left, as a slow frame of the window would.
class ExhaustedCanvas : public uitest_support::RecordingCanvas {
  public:
    // Zero seconds left makes the view paint no tiles in this frame.
    double secondsLeftInFrame() const override { return 0; }
};

class MapPaintingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loop.reset();
        loop.useVirtualClock();
        // MapData::current() is read from this directory, so it must be set before any tile or
        // view is built.
        mapkit::MapData::setDirectory(std::filesystem::path(ONDREL_MAP_FIXTURE_DIR));
    }
    void TearDown() override {
        mapkit::MapData::reset();
        loop.reset();
    }

    // What a tile around `at` at `zoom` paints.
    static uitest_support::RecordingCanvas paintTile(Coordinate at, double zoom) {
        auto atlas = mapkit::ProjectedAtlas::of(mapkit::MapData::current());
        ui::Point world = MapCamera::project(at, zoom);
        double size = mapkit::TilePainter::kTileSize;
        // Snaps down to the tile grid: a world point 2.5 tile sizes from the origin starts its
        // tile at 2 tile sizes.
        ui::Point origin{std::floor(world.x / size) * size, std::floor(world.y / size) * size};
        uitest_support::RecordingCanvas canvas;
        mapkit::TilePainter(*atlas, zoom, origin).paint(canvas);
        return canvas;
    }

    foundation::RunLoop& loop = foundation::RunLoop::main();
};

TEST_F(MapPaintingTest, ARiverTileStrokesTheRiverInWaterColourAtItsWidth) {
    double zoom = 15;
    auto canvas = paintTile(kRiver, zoom);
    // Metres per point is the circumference of the parallel at the river's latitude divided by the
    // world size in points at this zoom.
    double metresPerPoint = 2 * M_PI * mapkit::kEarthRadiusMetres *
                            std::cos(kRiver.latitude * M_PI / 180) / MapCamera::worldSize(zoom);
    auto river = std::ranges::find_if(canvas.pathStrokes, [](const auto& stroke) {
        return stroke.style.color == MapStyle::water();
    });
    ASSERT_NE(river, canvas.pathStrokes.end());
    // The stroke width equals the river's 80 m converted to points at this zoom.
    EXPECT_NEAR(river->style.width, 80 / metresPerPoint, 0.01);
    EXPECT_EQ(canvas.filledRects.front().size, (ui::Size{128, 128})) << "sea first";

    // Far out the river keeps a visible width.
    auto far = paintTile(kRiver, 10);
    auto thin = std::ranges::find_if(far.pathStrokes, [](const auto& stroke) {
        return stroke.style.color == MapStyle::water();
    });
    ASSERT_NE(thin, far.pathStrokes.end());
    EXPECT_EQ(thin->style.width, MapStyle::kMinRiverWidth);
}

TEST_F(MapPaintingTest, RoadsAreCasedClassByClassAndElevatedOnesComeLast) {
    auto canvas = paintTile(kCityMiddle, 15);
    // With `last` false this returns the index of the first stroke in the colour, with true the
    // index of the last one, and -1 when none is found.
    auto indexOf = [&](const ui::Color& color, bool last) {
        std::ptrdiff_t found = -1;
        for (std::size_t i = 0; i < canvas.pathStrokes.size(); ++i) {
            if (canvas.pathStrokes[i].style.color == color && (last || found < 0)) {
                found = static_cast<std::ptrdiff_t>(i);
            }
        }
        return found;
    };
    auto expresswayCasing =
        MapStyle::roadCasing(mapkit::RoadClass::Expressway, mapkit::RoadLevel::Elevated, 15);
    auto expresswayFill =
        MapStyle::roadFill(mapkit::RoadClass::Expressway, mapkit::RoadLevel::Elevated, 15);
    auto streetFill =
        MapStyle::roadFill(mapkit::RoadClass::Secondary, mapkit::RoadLevel::Ground, 15);
    ASSERT_GE(indexOf(expresswayCasing.color, false), 0);
    // The last expressway casing comes before its first fill, so casings never cover fills of the
    // same class.
    EXPECT_LT(indexOf(expresswayCasing.color, true), indexOf(expresswayFill.color, false))
        << "every casing of a class before its fills";
    // Every ground-level street fill comes before the first elevated casing.
    EXPECT_LT(indexOf(streetFill.color, true), indexOf(expresswayCasing.color, false))
        << "the elevated road over the streets";
    EXPECT_GT(expresswayFill.width, streetFill.width);
}

TEST_F(MapPaintingTest, TheViewPaintsTilesThenLabelsThatNeverOverlap) {
    auto map = MapView::create({0, 0, 320, 568});
    map->setRegion({kCityMiddle, {0.045, 0.045}}, false);
    uitest_support::RecordingCanvas canvas;
    map->draw(canvas);
    EXPECT_FALSE(canvas.pathStrokes.empty()) << "tiles replayed on a canvas without pixels";
    std::vector<std::string> names;
    for (const auto& text : canvas.texts) {
        names.push_back(text.text);
        // Every label needs a halo wider than zero.
        EXPECT_GT(text.style.haloWidth, 0) << text.text;
    }
    EXPECT_THAT(names, ::testing::IsSupersetOf({"西区", "东区", "测试机场"}));
    // Compares each pair of label boxes once.
    for (std::size_t i = 0; i < canvas.texts.size(); ++i) {
        for (std::size_t j = i + 1; j < canvas.texts.size(); ++j) {
            EXPECT_FALSE(canvas.texts[i].box.intersects(canvas.texts[j].box))
                << canvas.texts[i].text << " / " << canvas.texts[j].text;
        }
    }
}

TEST_F(MapPaintingTest, WithoutTimeLeftTilesFillInOverTheNextFrames) {
    auto map = MapView::create({0, 0, 320, 568});
    map->setRegion({kCityMiddle, {0.02, 0.02}}, false);
    ExhaustedCanvas slow;
    map->draw(slow);
    // With no time left the frame paints nothing and the cache stays empty.
    EXPECT_TRUE(slow.pathStrokes.empty()) << "no tile painted in a frame without time";
    EXPECT_EQ(map->tileCount(), 0u);
    // displayGeneration changes when a new frame is requested, so comparing it before and after
    // running the loop shows whether one was.
    unsigned long before = ui::View::displayGeneration();
    loop.runUntilIdle();
    EXPECT_NE(ui::View::displayGeneration(), before) << "another frame is asked for";

    uitest_support::RecordingCanvas complete;
    map->draw(complete);
    EXPECT_GT(map->tileCount(), 0u);
    before = ui::View::displayGeneration();
    loop.runUntilIdle();
    // After a frame with every tile painted, running the loop requests no further frame.
    EXPECT_EQ(ui::View::displayGeneration(), before) << "a complete frame asks for none";
}

TEST_F(MapPaintingTest, TileMemoryIsBoundedAndTrimmedWhenTheMapDisappears) {
    auto map = MapView::create({0, 0, 320, 568});
    map->setRegion({kCityMiddle, {0.02, 0.02}}, false);
    uitest_support::RecordingCanvas canvas;
    // Pan far enough for many screens of tiles.
    for (int step = 0; step < 12; ++step) {
        map->setCenterCoordinate({kCityMiddle.latitude, kCityMiddle.longitude + step * 0.02},
                                 false);
        map->draw(canvas);
    }
    // The cache is full at its default capacity and grows no further.
    EXPECT_EQ(map->tileCount(), mapkit::TileCache::kDefaultCapacity);
    map->viewWillDisappear();
    // Hiding the view trims the cache down to the number kept while hidden.
    EXPECT_LE(map->tileCount(), MapView::kTilesKeptWhileHidden);
}

}  // namespace
