#include "render/CairoCanvas.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"

namespace {

using rendertest::countPixels;
using rendertest::isColor;
using ui::Color;

class CairoCanvasTest : public ::testing::Test {
  protected:
    CairoCanvasTest() {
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
    canvas.restore();
    EXPECT_DOUBLE_EQ(canvas.alpha(), 1);
    canvas.fillRect({0, 0, 10, 10}, Color::redColor());
    EXPECT_TRUE(isColor(bitmap.pixel(5, 5), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(55, 5), Color::white()));
}

TEST_F(CairoCanvasTest, UnbalancedRestoresAndOpenSavesLeaveTheContextAsGiven) {
    {
        render::CairoCanvas canvas(cr.get());
        canvas.restore();
        canvas.restore();
        canvas.save();
        canvas.translate(30, 30);
        canvas.clip({0, 0, 5, 5}, 0);
    }
    cairo_set_source_rgb(cr.get(), 0, 0, 1);
    cairo_rectangle(cr.get(), 0, 0, 10, 10);
    cairo_fill(cr.get());
    EXPECT_TRUE(isColor(bitmap.pixel(5, 5), Color{0, 0, 1, 1}));
}

TEST_F(CairoCanvasTest, ClearColoursAndEmptyShapesPaintNothing) {
    render::CairoCanvas canvas(cr.get());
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
    canvas.fillEllipse({0, 0, 100, 50}, Color::redColor());
    EXPECT_TRUE(isColor(bitmap.pixel(50, 25), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(95, 25), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(3, 3), Color::white()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 70), Color::white()));
}

TEST_F(CairoCanvasTest, LineCoversItsWidthOnly) {
    render::CairoCanvas canvas(cr.get());
    canvas.drawLine({0, 50}, {100, 50}, Color::redColor(), 2);
    EXPECT_TRUE(isColor(bitmap.pixel(50, 49), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 50), Color::redColor()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 47), Color::white()));
    EXPECT_TRUE(isColor(bitmap.pixel(50, 52), Color::white()));
}

TEST_F(CairoCanvasTest, VisibilityFollowsTheClip) {
    render::CairoCanvas canvas(cr.get());
    canvas.clip({10, 10, 20, 20}, 0);
    EXPECT_TRUE(canvas.isVisible({25, 25, 100, 100}));
    EXPECT_FALSE(canvas.isVisible({40, 40, 10, 10}));
    canvas.translate(100, 0);
    EXPECT_FALSE(canvas.isVisible({10, 10, 20, 20}));
    EXPECT_TRUE(canvas.isVisible({-90, 10, 20, 20}));
}

}  // namespace
