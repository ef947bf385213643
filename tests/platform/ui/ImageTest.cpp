/*
 * Tests image lookup by name, solid-colour and pixel images, and how an image view places and
 * picks its image. The fixture gives each test its own empty folder and points ONDREL_RESOURCES at
 * it, so Image::named sees only the files that test writes. The view tests draw onto a
 * RecordingCanvas and read back the rectangle the image went to.
 */
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RecordingCanvas.h"
#include "ui/ImageDecoder.h"
#include "ui/ImageView.h"

namespace {

namespace fs = std::filesystem;
using ui::Image;
using ui::Size;

// A resource folder of its own for each test, named to Image::named through ONDREL_RESOURCES.
class ImageResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep each test's folder apart, so a file written by
        // another test cannot answer a lookup.
        folder_ = fs::temp_directory_path() /
                  ("ondrel-images-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        ::setenv("ONDREL_RESOURCES", folder_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("ONDREL_RESOURCES");
        fs::remove_all(folder_);
    }

    void writePng(const std::string& fileName, std::uint32_t width, std::uint32_t height) {
        // Sixteen fixed header bytes come first, then width and height, each as four bytes with
        // the most significant first, so 40 becomes 0, 0, 0, 40.
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (std::uint32_t value : {width, height}) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
            }
        }
        write(fileName, bytes);
    }
    void write(const std::string& fileName, const std::string& bytes) {
        // The stream is a temporary, so the file is complete and closed by the time write returns.
        std::ofstream(folder_ / fileName, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

TEST_F(ImageResourcesTest, MissingOrUnreadableNamesGiveTheEmptyImage) {
    write("garbage.png", "not an image at all");
    write("broken.svg", "<svg");
    for (const char* name : {"no_such_image", "", "garbage", "broken"}) {
        auto image = Image::named(name);
        // A failed lookup still gives an image, empty and of zero size.
        ASSERT_NE(image, nullptr) << name;
        EXPECT_TRUE(image->isEmpty()) << name;
        EXPECT_EQ(image->size(), Size{}) << name;
    }
}

TEST_F(ImageResourcesTest, SizesComeFromTheFilesInPoints) {
    writePng("logo.png", 40, 30);
    writePng("back@2x.png", 60, 44);
    write(
        "pin.svg",
        R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="24px" height='32'></svg>)");
    write("boxed.svg", R"(<svg viewBox="0 0 18 12"></svg>)");

    struct Case {
        const char* name;
        Size size;
        double scale;
    };
    // The @2x file's 60 by 44 pixels read as 30 by 22 points at scale 2. Vector sizes come from
    // width and height, whether they carry a px unit or single quotes, or else from the viewBox. A
    // name that includes its extension finds the same file.
    for (const Case& c :
         {Case{"logo", {40, 30}, 1}, Case{"back", {30, 22}, 2}, Case{"pin", {24, 32}, 1},
          Case{"boxed", {18, 12}, 1}, Case{"logo.png", {40, 30}, 1}}) {
        auto image = Image::named(c.name);
        EXPECT_EQ(image->kind(), Image::Kind::File) << c.name;
        EXPECT_EQ(image->size(), c.size) << c.name;
        EXPECT_EQ(image->scale(), c.scale) << c.name;
        EXPECT_EQ(image->name(), c.name);
    }
}

TEST_F(ImageResourcesTest, VectorImageWinsOverBitmaps) {
    writePng("icon.png", 10, 10);
    write("icon.svg", R"(<svg width="20" height="20"/>)");
    EXPECT_EQ(Image::named("icon")->path(), (folder_ / "icon.svg").string());
}

TEST_F(ImageResourcesTest, AnInstalledDecoderDecidesTheSize) {
    struct FixedDecoder : ui::ImageDecoder {
        // It ignores the file's bytes and answers 8 by 6 pixels for every file.
        std::optional<Size> pixelSize(const std::string&) const override { return Size{8, 6}; }
    } decoder;
    write("anything.png", "whatever");
    ui::ImageDecoder::install(&decoder);
    Size size = Image::named("anything")->size();
    ui::ImageDecoder::install(nullptr);
    EXPECT_EQ(size, (Size{8, 6}));
    // Without the decoder the same file is empty, so this second lookup is decided afresh rather
    // than reused from the first.
    EXPECT_TRUE(Image::named("anything")->isEmpty());
}

TEST(ImageTest, ColourAndPixelImages) {
    auto dot = Image::withColor(ui::Color::hex(0x32A54B));
    EXPECT_EQ(dot->kind(), Image::Kind::SolidColor);
    EXPECT_EQ(dot->size(), (Size{1, 1}));
    EXPECT_EQ(dot->color(), ui::Color::hex(0x32A54B));

    // The 32 bytes are 4 per pixel for 4 by 2 pixels, which at scale 2 is 2 by 1 points.
    auto pixels = Image::withPixels(std::vector<std::uint8_t>(4 * 4 * 2, 255), 4, 2, 2);
    EXPECT_EQ(pixels->size(), (Size{2, 1}));
    // Seven bytes are too few for 4 by 2 pixels.
    EXPECT_TRUE(Image::withPixels(std::vector<std::uint8_t>(7), 4, 2)->isEmpty());
    EXPECT_TRUE(Image::withPixels({}, -1, 2)->isEmpty());
}

TEST(ImageViewTest, ContentModesPlaceTheImage) {
    auto view = ui::ImageView::create(ui::Rect{0, 0, 100, 50});
    view->setImage(Image::withColor(ui::Color::black(), {20, 20}));
    struct Case {
        ui::ContentMode mode;
        ui::Rect drawn;
    };
    // The view is 100 by 50 and the image 20 by 20. Aspect fit scales by the smaller ratio, 2.5,
    // to 50 by 50 at x 25. Aspect fill scales by the larger ratio, 5, to 100 by 100 at y -25.
    // Center keeps the image at 20 by 20 and puts it at ((100-20)/2, (50-20)/2) = (40, 15).
    for (const Case& c : {Case{ui::ContentMode::ScaleToFill, {0, 0, 100, 50}},
                          Case{ui::ContentMode::AspectFit, {25, 0, 50, 50}},
                          Case{ui::ContentMode::AspectFill, {0, -25, 100, 100}},
                          Case{ui::ContentMode::Center, {40, 15, 20, 20}}}) {
        view->setContentMode(c.mode);
        uitest_support::RecordingCanvas canvas;
        view->draw(canvas);
        ASSERT_EQ(canvas.images.size(), 1u);
        EXPECT_EQ(canvas.images[0].rect, c.drawn);
    }
}

TEST(ImageViewTest, ShowsTheHighlightedImageOnlyWhenThereIsOne) {
    auto normal = Image::withColor(ui::Color::black());
    auto lit = Image::withColor(ui::Color::white());
    auto view = ui::ImageView::create(normal);
    EXPECT_FALSE(view->isUserInteractionEnabled());
    view->setHighlighted(true);
    EXPECT_EQ(&view->displayedImage(), normal.get());
    view->setHighlightedImage(lit);
    EXPECT_EQ(&view->displayedImage(), lit.get());
    view->setImage(nullptr);
    view->setHighlighted(false);
    // displayedImage returns a reference, so with no image set it gives an empty image rather than
    // null.
    EXPECT_TRUE(view->displayedImage().isEmpty());
}

}  // namespace
