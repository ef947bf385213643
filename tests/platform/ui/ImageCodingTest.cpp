/*
 * Tests JPEG encoding and decoding: a pixel image's round trip, the quality range, images that
 * cannot be encoded, and unreadable data or paths giving the empty image.
 */
#include "ui/ImageCoding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using ui::Image;
using ui::ImageCoding;

std::shared_ptr<const Image> checkerboard(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Squares of 4 by 4 pixels alternate between dark 20 and light 230. Pixel (0,0) gives
            // (0+0)%2 = 0, dark; pixel (4,0) gives (1+0)%2 = 1, light.
            std::uint8_t value = (x / 4 + y / 4) % 2 ? 230 : 20;
            rgba.insert(rgba.end(), {value, value, value, 255});
        }
    }
    return Image::withPixels(std::move(rgba), width, height);
}

TEST(ImageCodingTest, JpegOfAPixelImageDecodesBackToAPixelImageOfItsSize) {
    auto jpeg = ImageCoding::JPEGRepresentation(*checkerboard(24, 16), 1.0);
    ASSERT_TRUE(jpeg);
    auto image = ImageCoding::imageWithData(*jpeg);
    EXPECT_EQ(image->kind(), Image::Kind::Pixels);
    EXPECT_EQ(image->pixelWidth(), 24);
    EXPECT_EQ(image->pixelHeight(), 16);
    EXPECT_EQ(image->size(), (ui::Size{24, 16}));
    // At the best quality the dark and light squares stay where they were.
    EXPECT_LT(image->pixels()[0], 60);
    // At 4 bytes per pixel, index 16 is the red byte of pixel 4 in the first row, the first light
    // pixel.
    EXPECT_GT(image->pixels()[4 * 4], 180);
}

TEST(ImageCodingTest, QualityRunsFromZeroToOne) {
    auto picture = checkerboard(64, 64);
    auto best = ImageCoding::JPEGRepresentation(*picture, 1.0);
    auto worst = ImageCoding::JPEGRepresentation(*picture, 0.0);
    ASSERT_TRUE(best && worst);
    EXPECT_GT(best->size(), worst->size());
    // A quality above 1 gives the same bytes as 1.
    EXPECT_EQ(ImageCoding::JPEGRepresentation(*picture, 7.0), best);
}

TEST(ImageCodingTest, ImagesWithoutPixelsHaveNoJpeg) {
    EXPECT_FALSE(ImageCoding::JPEGRepresentation(*Image::empty(), 1.0));
    // A colour image has no pixels to encode, even when given a size.
    EXPECT_FALSE(ImageCoding::JPEGRepresentation(*Image::withColor({1, 0, 0, 1}, {4, 4}), 1.0));
}

TEST(ImageCodingTest, UnreadableDataAndFilesGiveTheEmptyImage) {
    std::vector<std::uint8_t> garbage{'h', 'e', 'l', 'l', 'o'};
    EXPECT_TRUE(ImageCoding::imageWithData(garbage)->isEmpty());
    EXPECT_TRUE(ImageCoding::imageWithContentsOfFile("/nonexistent/photo.jpg")->isEmpty());
}

TEST(ImageCodingTest, ReadsAJpegFile) {
    // The process id keeps concurrent runs from writing the same file.
    auto path = std::filesystem::temp_directory_path() /
                ("ondrel-imagecoding-" + std::to_string(::getpid()) + ".jpg");
    auto jpeg = *ImageCoding::JPEGRepresentation(*checkerboard(8, 12), 1.0);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()),
               static_cast<std::streamsize>(jpeg.size()));
    auto image = ImageCoding::imageWithContentsOfFile(path.string());
    // The file is removed before the checks, so it is gone even when a check fails.
    std::filesystem::remove(path);
    EXPECT_EQ(image->pixelWidth(), 8);
    EXPECT_EQ(image->pixelHeight(), 12);
}

}  // namespace
