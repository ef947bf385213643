/*
 * Tests how a path splits into subpaths and computes its bounds. It also tests how a canvas that
 * keeps no pixels draws a layer, by replaying the layer's painting at the place where it is drawn.
 */
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "ui/Path.h"

namespace {

TEST(PathTest, SubpathsBeginAtMovesAndAfterAClose) {
    ui::Path path;
    path.lineTo({1, 1});  // no moveTo yet: begins a subpath
    path.lineTo({5, 1});
    path.close();
    path.lineTo({9, 9});  // after a close: a new subpath
    path.moveTo({-3, 4});
    path.lineTo({0, 4});
    // The subpaths are (1,1) and (5,1), closed; then (9,9) alone; then (-3,4) and (0,4). Bounds
    // run x -3 to 9 and y 1 to 9, which gives 12 by 8.
    ASSERT_EQ(path.subpaths().size(), 3u);
    EXPECT_EQ(path.subpaths()[0].end - path.subpaths()[0].begin, 2u);
    EXPECT_TRUE(path.subpaths()[0].closed);
    EXPECT_EQ(path.subpaths()[1].end - path.subpaths()[1].begin, 1u);
    EXPECT_FALSE(path.subpaths()[2].closed);
    EXPECT_EQ(path.bounds(), (ui::Rect{-3, 1, 12, 8}));
}

TEST(CanvasLayerTest, ACanvasWithoutPixelsReplaysTheLayerAtTheDrawnPlace) {
    uitest_support::RecordingCanvas canvas;
    int painted = 0;
    auto layer = canvas.makeLayer({128, 128}, true, [&](ui::Canvas& c) {
        ++painted;
        ui::Path river;
        river.moveTo({0, 10});
        river.lineTo({128, 20});
        ui::StrokeStyle water;
        water.color = ui::Color::hex(0xAAD3DF);
        c.strokePath(river, water);
    });
    EXPECT_EQ(layer->size(), (ui::Size{128, 128}));
    canvas.translate(5, 5);
    canvas.drawLayer(*layer, {50, 60, 128, 128});
    EXPECT_EQ(painted, 1);
    ASSERT_EQ(canvas.pathStrokes.size(), 1u);
    // The point (0,10) in the layer, plus the layer's place (50,60), plus the translation (5,5),
    // gives (55,75).
    EXPECT_EQ(canvas.pathStrokes[0].path.points()[0], (ui::Point{55, 75}));
    EXPECT_EQ(canvas.pathStrokes[0].style.color, ui::Color::hex(0xAAD3DF));
}

}  // namespace
