/*
 * Checks image decoding, the image cache and how images are painted. Resource images are listed
 * from disk and decoded one by one, and bad files and bad pixel buffers are expected to yield
 * null. The CanvasFixture tests then paint decoded or ui::Image objects into a white 100 x 100
 * bitmap, either straight to the cairo context or through a CairoCanvas, and check colours and
 * coverage.
 */
#include "render/DecodedImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "RenderTestSupport.h"
#include "render/CairoCanvas.h"
#include "render/ImageCache.h"
#include "ui/Image.h"

namespace {

using render::DecodedImage;
using rendertest::countPixels;
using rendertest::isColor;

// The green the tick resource is expected to contain; the test using it allows a tolerance of 6
// per channel.
const ui::Color kTheme = ui::Color::hex(0x35B05A);

// Lists the direct entries of the resource directory. The iterator does not recurse and gives no
// set order.
std::vector<std::filesystem::path> resourceImages() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ui::Image::resourceDirectory())) {
        files.push_back(entry.path());
    }
    return files;
}

// A white 100 x 100 bitmap at scale 1 with a canvas on it.
class CanvasFixture : public ::testing::Test {
  protected:
    CanvasFixture() {
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
    }

    render::Bitmap bitmap{100, 100};
    render::CairoContextPtr cr{cairo_create(bitmap.surface())};
};

TEST(ImageResourcesTest, EveryResourceImageDecodesWithASize) {
    auto files = resourceImages();
    // Guards against an empty or wrong directory making the loop below pass vacuously.
    ASSERT_GE(files.size(), 25u);
    for (const auto& file : files) {
        auto decoded = DecodedImage::fromFile(file.string());
        ASSERT_NE(decoded, nullptr) << file;
        EXPECT_FALSE(decoded->size().isEmpty()) << file;
    }
}

TEST(ImageResourcesTest, NamesTheScreensUseAreAllThere) {
    // Platform services are installed before looking images up by name.
    render::Renderer::installPlatformServices();
    const char* names[] = {"back",           "img_logo",       "btn_xuanze_def",
                           "btn_xuanze_set", "bg_menu",        "icon_boy",
                           "icon_Office",    "icon_Password",  "icon_phone",
                           "icon_clock",     "icon_linemap",   "icon_chengcheren",
                           "icon_shenpiren", "icon_up_tran",   "icon_fuwei",
                           "start_loction",  "call_icon",      "client_icon",
                           "btn_airplane",   "btn_choice_def", "btn_choice_press",
                           "btn_circle1",    "btn_circle2",    "btn_puii_down",
                           "rectangle"};
    for (const char* name : names) {
        auto image = ui::Image::named(name);
        EXPECT_FALSE(image->isEmpty()) << name;
        EXPECT_GE(image->size().width, 16) << name;
    }
    // back is pinned to an exact size of 30 x 30 points.
    EXPECT_EQ(ui::Image::named("back")->size(), (ui::Size{30, 30}));
}

TEST(ImageDecodingTest, UnreadableFilesGiveNothing) {
    auto folder = std::filesystem::path(::testing::TempDir());
    // Three unreadable files are written here. missing.svg and picture.gif are never written, so
    // they test a missing path and a file that cannot be opened.
    std::ofstream(folder / "garbage.svg") << "<svg this is not xml";
    std::ofstream(folder / "garbage.png") << "not a png at all";
    std::ofstream(folder / "sizeless.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>";
    for (const char* name :
         {"garbage.svg", "garbage.png", "sizeless.svg", "missing.svg", "picture.gif"}) {
        // Every case, whether bad content, no size, no file or an unhandled extension, must give
        // null rather than an empty image.
        EXPECT_EQ(DecodedImage::fromFile((folder / name).string()), nullptr) << name;
    }
}

TEST(ImageDecodingTest, CacheDecodesOnceAndRemembersFailures) {
    render::ImageCache cache;
    auto path = ui::Image::resourceDirectory() + "/back.svg";
    auto first = cache.load(path);
    ASSERT_NE(first, nullptr);
    // The second load of the same path returns the very same pointer, so the file was decoded only
    // once.
    EXPECT_EQ(cache.load(path), first);
    EXPECT_EQ(cache.load("/no/such/image.svg"), nullptr);
    EXPECT_EQ(cache.load("/no/such/image.svg"), nullptr);
    // The failed path is also cached, so there are two entries: one image and one remembered
    // failure.
    EXPECT_EQ(cache.size(), 2u);
}

TEST(ImageDecodingTest, RgbaNeedsPositiveSizesAndEnoughBytes) {
    // Sixteen bytes, all 255, which is exactly 2 x 2 pixels of RGBA.
    std::vector<std::uint8_t> four(4 * 4, 255);
    EXPECT_NE(DecodedImage::fromRgba(four.data(), four.size(), 2, 2), nullptr);
    // A 3 x 2 image needs 24 bytes but only 16 are given. A zero width and a null buffer are also
    // rejected.
    EXPECT_EQ(DecodedImage::fromRgba(four.data(), four.size(), 3, 2), nullptr);
    EXPECT_EQ(DecodedImage::fromRgba(four.data(), four.size(), 0, 2), nullptr);
    EXPECT_EQ(DecodedImage::fromRgba(nullptr, 0, 1, 1), nullptr);
}

TEST_F(CanvasFixture, SvgIsStretchedIntoItsRectangle) {
    auto tick = DecodedImage::fromFile(ui::Image::resourceDirectory() + "/btn_xuanze_set.svg");
    ASSERT_NE(tick, nullptr);
    // The rectangle is x, y, width, height, so the tick covers pixels 20..80 on both axes. The
    // count boxes below are PixelBox left, top, right, bottom.
    tick->paint(cr.get(), {20, 20, 60, 60}, 1);
    auto green = [](const render::Pixel& p) { return isColor(p, kTheme, 6); };
    // More than a third of the 3600 pixels, so more than 1200, must be theme green, and none may
    // fall above row 20 or below row 80.
    EXPECT_GT(countPixels(bitmap, {20, 20, 80, 80}, green), 60 * 60 / 3);
    EXPECT_EQ(countPixels(bitmap, {0, 0, 100, 20}, green), 0);
    EXPECT_EQ(countPixels(bitmap, {0, 80, 100, 100}, green), 0);
}

TEST_F(CanvasFixture, SvgIsRenderedAfreshForEachSize) {
    auto path = ui::Image::resourceDirectory() + "/img_logo.svg";
    auto reused = DecodedImage::fromFile(path);
    auto fresh = DecodedImage::fromFile(path);
    ASSERT_NE(reused, nullptr);
    ASSERT_NE(fresh, nullptr);
    // The reused image is painted large first, then small. If it scaled down its 60-point raster
    // instead of rendering again, its small copy would differ from fresh's.
    reused->paint(cr.get(), {0, 0, 60, 60}, 1);
    reused->paint(cr.get(), {0, 60, 20, 20}, 1);
    fresh->paint(cr.get(), {50, 60, 20, 20}, 1);
    for (int y = 60; y < 80; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Compares the reused copy at x 0..20 with the fresh copy at x 50..70, row by row.
            ASSERT_EQ(bitmap.pixel(x, y), bitmap.pixel(x + 50, y)) << x << "," << y;
        }
    }
}

TEST_F(CanvasFixture, RgbaPixelsKeepTheirColourAndTransparency) {
    // Left pixel opaque red, right pixel blue at half opacity.
    std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 128};
    auto image = DecodedImage::fromRgba(rgba.data(), rgba.size(), 2, 1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (ui::Size{2, 1}));
    // Two pixels stretched over 100 x 100 give a red left half and a blue right half.
    image->paint(cr.get(), {0, 0, 100, 100}, 1);
    EXPECT_TRUE(isColor(bitmap.pixel(10, 50), ui::Color::redColor()));
    // Alpha 128 is about half, so blue over white gives about 127, 127, 255; the tolerance is 3.
    EXPECT_TRUE(isColor(bitmap.pixel(90, 50), ui::Color::rgb(127, 127, 255), 3));
}

// Each kind of ui::Image through the canvas, at half opacity over white.
TEST_F(CanvasFixture, CanvasPaintsEveryKindOfImage) {
    // Halving the alpha first checks that every kind of image respects the canvas opacity.
    render::CairoCanvas canvas(cr.get());
    canvas.multiplyAlpha(0.5);
    canvas.drawImage(*ui::Image::empty(), {0, 0, 100, 100});
    canvas.drawImage(*ui::Image::withColor(ui::Color::redColor()), {0, 0, 50, 50});
    canvas.drawImage(*ui::Image::withPixels({0, 0, 255, 255}, 1, 1), {50, 0, 50, 50});
    canvas.drawImage(*ui::Image::fromFile(ui::Image::resourceDirectory() + "/btn_xuanze_set.svg"),
                     {0, 50, 50, 50});
    // Half red over white is 255, 128, 128.
    EXPECT_TRUE(isColor(bitmap.pixel(25, 25), ui::Color::rgb(255, 128, 128)));
    // Half blue over white is 128, 128, 255.
    EXPECT_TRUE(isColor(bitmap.pixel(75, 25), ui::Color::rgb(128, 128, 255)));
    auto paleGreen = [](const render::Pixel& p) { return p.green > p.red + 30 && p.red > 100; };
    EXPECT_GT(countPixels(bitmap, {0, 50, 50, 100}, paleGreen), 200);
    // The bottom-right quarter is never drawn to, and the empty image painted over the whole
    // square adds nothing.
    EXPECT_TRUE(isColor(bitmap.pixel(75, 75), ui::Color::white()));
}

}  // namespace
