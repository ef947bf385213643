/*
 * Checks render::CairoCanvas by drawing through a cairo context onto a 100 x 100 bitmap and then
 * probing single pixels or counting pixels that pass a test. The fixture owns the bitmap and a
 * context made from its surface, and paints it white first, so any other colour was put there by
 * the canvas. The tests cover the save and restore stack and how it is balanced when a canvas
 * ends, empty and clear draws, filled and stroked shapes and paths, layers at device scale, text
 * halos and the frame budget.
 */
#include "render/CairoCanvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"

namespace {

using rendertest::countPixels;
using rendertest::isColor;
using ui::Color;

// The bitmap is declared before the context, so it is built first and its surface exists when
// cairo_create runs; every test starts from an all-white, opaque bitmap at scale 1.
class CairoCanvasTest : public ::testing::Test {
  protected:
    CairoCanvasTest() {
        // White is painted straight through cairo rather than the canvas, so the tests' white
        // checks do not depend on the canvas under test.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
    }

    render::Bitmap bitmap{100, 100};
    render::CairoContextPtr cr{cairo_create(bitmap.surface())};
};

TEST_F(CairoCanvasTest, RestoreBringsBackTheOpacityAndTransform) {
    render::CairoCanvas canvas(cr.get());
    canvas.save();
    canvas.multiplyAlpha(0.5);
    canvas.translate(50, 0);
    EXPECT_DOUBLE_EQ(canvas.alpha(), 0.5);
    // Restore must undo both the alpha and the translation; if the translation survived, the
    // rectangle would land at x 50..60 instead of 0..10.
    canvas.restore();
    EXPECT_DOUBLE_EQ(canvas.alpha(), 1);
    canvas.fillRect({0, 0, 10, 10}, Color::redColor());
    EXPECT_TRUE(isColor(bitmap.pixel(5, 5), Color::redColor()));
    // Pixel 55 would be red only if the translate(50, 0) had outlived the restore.
    EXPECT_TRUE(isColor(bitmap.pixel(55, 5), Color::white()));
}

TEST_F(CairoCanvasTest, UnbalancedRestoresAndOpenSavesLeaveTheContextAsGiven) {
    {
        // The canvas lives only inside this block, so whatever it does to the context when it ends
        // is done before the raw cairo calls below.
        render::CairoCanvas canvas(cr.get());
        // Two restores with no matching save come first; the test expects them to leave the
        // context as it was.
        canvas.restore();
        canvas.restore();
        canvas.save();
        canvas.translate(30, 30);
        // The save, translate and clip are still open when the block ends. If the clip survived,
        // it would cover only 30..35 in device space and the blue fill at 5, 5 would not show.
        canvas.clip({0, 0, 5, 5}, 0);
    }
    cairo_set_source_rgb(cr.get(), 0, 0, 1);
    cairo_rectangle(cr.get(), 0, 0, 10, 10);
    cairo_fill(cr.get());
    EXPECT_TRUE(isColor(bitmap.pixel(5, 5), Color{0, 0, 1, 1}));
}

TEST_F(CairoCanvasTest, ClearColoursAndEmptyShapesPaintNothing) {
    render::CairoCanvas canvas(cr.get());
    // Each draw below is degenerate: a clear colour, a zero-width rectangle, zero stroke and line
    // widths, and text in a zero-width box with a default style. None of them may change a single
    // pixel.
    canvas.fillRect({0, 0, 100, 100}, Color::clear());
    canvas.fillRect({10, 10, 0, 50}, Color::redColor());
    canvas.strokeRect({0, 0, 100, 100}, Color::redColor(), 0);
    canvas.drawLine({0, 0}, {100, 100}, Color::redColor(), 0);
    canvas.drawText("无", {0, 0, 0, 20}, {});
    EXPECT_EQ(countPixels(bitmap, rendertest::wholeBitmap(bitmap),
                          [](const render::Pixel& p) { return !isColor(p, Color::white()); }),
              0);
}

TEST_F(CairoCanvasTest, EllipseFillsItsMiddleButNotItsCorners) {
    render::CairoCanvas canvas(cr.get());
    // The ellipse is centred at 50, 25 with radii 50 and 25. Point 95, 25 lies 45 from the centre
    // along the long axis, so it is inside. Point 3, 3 is in the bounding box corner, outside the
    // curve, and 50, 70 is below the box.
    canvas.fillEllipse({0, 0, 100, 50}, Color::redColor());
    EXPECT_TRUE(isColor(bitmap.pixel(50, 25), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(95, 25), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(3, 3), Color::white()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 70), Color::white()));
}

TEST_F(CairoCanvasTest, LineCoversItsWidthOnly) {
    render::CairoCanvas canvas(cr.get());
    // A width of 2 centred on y = 50 covers rows 49 and 50 only. Rows 47 and 52 lie one row beyond
    // each edge.
    canvas.drawLine({0, 50}, {100, 50}, Color::redColor(), 2);
    EXPECT_TRUE(isColor(bitmap.pixel(50, 49), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 50), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 47), Color::white()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 52), Color::white()));
}

TEST_F(CairoCanvasTest, VisibilityFollowsTheClip) {
    render::CairoCanvas canvas(cr.get());
    // The clip is given in user space and covers 10..30 on both axes.
    canvas.clip({10, 10, 20, 20}, 0);
    EXPECT_TRUE(canvas.isVisible({25, 25, 100, 100}));
    EXPECT_FALSE(canvas.isVisible({40, 40, 10, 10}));
    // After this translation the same clip sits at -90..-70 in the new user space. The rectangle
    // that was inside it is now outside, and the one shifted by -100 is inside again.
    canvas.translate(100, 0);
    EXPECT_FALSE(canvas.isVisible({10, 10, 20, 20}));
    EXPECT_TRUE(canvas.isVisible({-90, 10, 20, 20}));
}

}  // namespace

namespace {

// Counts pixels of exactly this colour, within isColor's default tolerance, over the whole bitmap.
int countColor(const render::Bitmap& bitmap, const Color& color) {
    return countPixels(bitmap, rendertest::wholeBitmap(bitmap),
                       [&](const render::Pixel& p) { return isColor(p, color); });
}

TEST_F(CairoCanvasTest, AFilledPathLeavesItsInnerRingAsAHole) {
    render::CairoCanvas canvas(cr.get());
    ui::Path lakeWithIsland;
    // Two squares with the same winding, an outer one at 10..90 and an inner one at 40..60. Under
    // the even-odd rule the inner one is a hole; a nonzero fill would paint it red.
    for (double inset : {10.0, 40.0}) {
        lakeWithIsland.moveTo({inset, inset});
        lakeWithIsland.lineTo({100 - inset, inset});
        lakeWithIsland.lineTo({100 - inset, 100 - inset});
        lakeWithIsland.lineTo({inset, 100 - inset});
        lakeWithIsland.close();
    }
    canvas.fillPath(lakeWithIsland, Color::redColor());
    EXPECT_TRUE(isColor(bitmap.pixel(20, 20), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 50), Color::white())) << "the island";
    EXPECT_TRUE(isColor(bitmap.pixel(5, 5), Color::white()));
}

// Rectangles filled at once lay a translucent colour once where they overlap, even after a path
// was filled by the even-odd rule; empty ones and clear colours paint nothing.
TEST_F(CairoCanvasTest, RectanglesFilledAtOnceCoverTheirOverlapOnce) {
    render::CairoCanvas canvas(cr.get());
    ui::Path square;
    // This shape has three points closed back to the first, and it is filled before the rectangles
    // so its fill rule could leak into them if the canvas did not reset it.
    square.moveTo({90, 90});
    square.lineTo({100, 90});
    square.lineTo({100, 100});
    square.close();
    canvas.fillPath(square, Color::redColor());
    // A horizontal arm at x 0..80, y 40..50 and a vertical arm at x 30..40, y 0..80 overlap at
    // 30..40, 40..50. The third rectangle has zero width.
    const std::vector<ui::Rect> cross{{0, 40, 80, 10}, {30, 0, 10, 80}, {60, 60, 0, 20}};
    canvas.fillRects(cross, Color{0, 0, 1, 0.5});
    // A second fill with a clear colour must not change the blue already laid down.
    canvas.fillRects(cross, Color::clear());
    render::Pixel arm = bitmap.pixel(10, 45);
    EXPECT_FALSE(isColor(arm, Color::white()));
    // If the overlap had been blended twice it would be darker than the arm, and an even-odd fill
    // would leave it white. Only a single coverage makes it equal.
    EXPECT_EQ(bitmap.pixel(35, 45), arm) << "the overlap";
    EXPECT_EQ(bitmap.pixel(35, 10), arm);
    EXPECT_TRUE(isColor(bitmap.pixel(60, 70), Color::white())) << "the empty rectangle";
    EXPECT_TRUE(isColor(bitmap.pixel(10, 10), Color::white()));
}

TEST_F(CairoCanvasTest, AStrokedPathTakesItsWidthCapsAndDashes) {
    render::CairoCanvas canvas(cr.get());
    ui::Path road;
    road.moveTo({20, 30});
    road.lineTo({80, 30});
    // Width 10 about y = 30 covers rows 25..35. The round cap adds a half-disc of radius 5 beyond
    // x = 20, which reaches column 16.
    canvas.strokePath(road, {Color::redColor(), 10, ui::LineCap::Round, ui::LineJoin::Round, {}});
    EXPECT_TRUE(isColor(bitmap.pixel(50, 26), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 38), Color::white()));
    EXPECT_TRUE(isColor(bitmap.pixel(16, 30), Color::redColor())) << "a round cap passes the end";

    ui::Path tunnel;
    tunnel.moveTo({0, 70});
    tunnel.lineTo({100, 70});
    canvas.strokePath(tunnel,
                      {Color::redColor(), 4, ui::LineCap::Butt, ui::LineJoin::Round, {10, 10}});
    EXPECT_TRUE(isColor(bitmap.pixel(5, 70), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(15, 70), Color::white())) << "a gap of the dashes";

    // The dashes do not carry over to the next stroke.
    ui::Path solid;
    solid.moveTo({0, 90});
    solid.lineTo({100, 90});
    canvas.strokePath(solid, {Color::redColor(), 4, ui::LineCap::Butt, ui::LineJoin::Round, {}});
    // Column 15 would be white if the previous dash pattern had been kept.
    EXPECT_TRUE(isColor(bitmap.pixel(15, 90), Color::redColor()));
}

TEST_F(CairoCanvasTest, ALayerKeepsDevicePixelsAndIsDrawnWhereverAsked) {
    // The scale is set on the context before the canvas wraps it, so the canvas starts with two
    // device pixels per point.
    cairo_scale(cr.get(), 2, 2);
    render::CairoCanvas canvas(cr.get());
    int painted = 0;
    // The paint callback runs during makeLayer, once, as the count of 1 just after shows.
    auto layer = canvas.makeLayer({20, 20}, true, [&](ui::Canvas& c) {
        ++painted;
        c.fillRect({0, 0, 20, 20}, Color::redColor());
        c.fillRect({0, 0, 10, 10}, Color{0, 0, 1, 1});
    });
    EXPECT_EQ(painted, 1);
    // 20 points at two pixels each give 40 x 40 pixels of 4 bytes, so 6400 bytes.
    EXPECT_EQ(layer->byteCount(), 40u * 40u * 4u) << "two pixels a point";

    // At scale 2 the layer covers device pixels x 50..90, y 0..40. Its blue quarter maps to x
    // 50..70, y 0..20, so 55, 5 is blue and 85, 35 is red.
    canvas.drawLayer(*layer, {25, 0, 20, 20});
    EXPECT_TRUE(isColor(bitmap.pixel(55, 5), Color{0, 0, 1, 1}));
    EXPECT_TRUE(isColor(bitmap.pixel(85, 35), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(5, 5), Color::white()));

    // Scaled twice as large: its blue quarter covers 20 points.
    canvas.drawLayer(*layer, {0, 25, 40, 20});
    // Stretched to 40 x 20 points, the blue quarter covers points x 0..20, y 25..35, which are
    // pixels x 0..40, y 50..70. So 30, 60 is blue.
    EXPECT_TRUE(isColor(bitmap.pixel(30, 60), Color{0, 0, 1, 1}));
    EXPECT_EQ(painted, 1) << "drawing never paints the layer again";
}

TEST_F(CairoCanvasTest, AHaloSurroundsTheGlyphsAndOnlyWhenAsked) {
    // A black background means any white pixel can only come from a halo.
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_paint(cr.get());
    render::CairoCanvas canvas(cr.get());
    ui::TextStyle plain;
    plain.font = ui::Font::system(20);
    plain.color = Color::redColor();
    canvas.drawText("人民广场", {0, 0, 100, 50}, plain);
    EXPECT_EQ(countColor(bitmap, Color::white()), 0);

    ui::TextStyle haloed = plain;
    haloed.haloWidth = 2;
    canvas.drawText("人民广场", {0, 50, 100, 50}, haloed);
    // Only the haloed line can add white, and the test expects it to add more than 50 such pixels.
    EXPECT_GT(countColor(bitmap, Color::white()), 50);
}

TEST_F(CairoCanvasTest, AHaloKeepsItsOwnColourUnderColouredRuns) {
    // A run painted in its own colour lends that colour to its glyphs only, not to the halo.
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_paint(cr.get());
    render::CairoCanvas canvas(cr.get());
    ui::TextStyle style;
    style.font = ui::Font::system(20);
    style.color = Color::redColor();
    // One colour run {0, 4} with opaque blue; the style's own colour stays red.
    style.colorRuns = {{{0, 4}, Color{0, 0, 1, 1}}};
    canvas.drawText("人民广场", {0, 0, 100, 50}, style);
    style.haloWidth = 2;
    canvas.drawText("人民广场", {0, 50, 100, 50}, style);
    auto blue = [](const render::Pixel& p) { return p.blue > 128 && p.red < 64 && p.green < 64; };
    // These are PixelBox coordinates (left, top, right, bottom), so {0, 0, 100, 50} holds the
    // un-haloed upper line and {0, 50, 100, 100} the haloed lower one.
    const int plain = rendertest::countPixels(bitmap, {0, 0, 100, 50}, blue);
    EXPECT_GT(plain, 20);
    // A halo that also took the run's blue would raise the lower count above the upper one.
    EXPECT_LE(rendertest::countPixels(bitmap, {0, 50, 100, 100}, blue), plain);
    EXPECT_GT(
        rendertest::countPixels(bitmap, {0, 50, 100, 100},
                                [](const render::Pixel& p) { return isColor(p, Color::white()); }),
        50);
}

TEST_F(CairoCanvasTest, AFrameHasAllTheTimeItNeedsUnlessGivenABudget) {
    render::CairoCanvas canvas(cr.get());
    // With no budget set the canvas reports unlimited time; a zero budget leaves none.
    EXPECT_EQ(canvas.secondsLeftInFrame(), std::numeric_limits<double>::infinity());
    canvas.setFrameBudget(0);
    EXPECT_LE(canvas.secondsLeftInFrame(), 0);
}

}  // namespace
