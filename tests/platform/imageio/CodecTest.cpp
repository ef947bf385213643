/*
 * Checks the JPEG and PNG codecs on a generated picture. JPEG round trips must keep the size, keep
 * colours within a tolerance and give opaque alpha, while PNG round trips must keep every byte.
 * Both codecs must refuse malformed pixels or data by returning an empty result. ImageDecoding
 * must pick the codec from the leading bytes and give nothing for other formats or empty input.
 * gradient supplies the pictures and largestColourDifference measures JPEG loss on the colour
 * channels only.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "imageio/ImageDecoding.h"
#include "imageio/JpegCodec.h"
#include "imageio/PngCodec.h"

namespace {

using imageio::ImageDecoding;
using imageio::JpegCodec;
using imageio::PngCodec;
using imageio::RgbaPixels;
using Bytes = std::vector<std::uint8_t>;

// A smooth picture with some transparency: JPEG keeps it close, PNG exactly.
RgbaPixels gradient(int width, int height) {
    // Bytes are appended four per pixel, row by row, in red, green, blue, alpha order. Red rises
    // with x and green with y by integer division, so for a width of 32 the last column gets 31 *
    // 255 / 32 = 247, never 255.
    RgbaPixels pixels{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.bytes.push_back(static_cast<std::uint8_t>(x * 255 / width));
            pixels.bytes.push_back(static_cast<std::uint8_t>(y * 255 / height));
            pixels.bytes.push_back(128);
            // Alpha alternates per column: even columns get 100 and odd ones 255, so a lost alpha
            // channel shows in every other pixel.
            pixels.bytes.push_back(static_cast<std::uint8_t>(x % 2 ? 255 : 100));
        }
    }
    return pixels;
}

// Walks the bytes of `a` and expects `b` to hold at least as many. Every fourth byte (index 3 mod
// 4) is alpha and is skipped, so only colour counts.
int largestColourDifference(const RgbaPixels& a, const RgbaPixels& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.bytes.size(); ++i) {
        if (i % 4 != 3) {
            largest = std::max(largest, std::abs(int(a.bytes[i]) - int(b.bytes[i])));
        }
    }
    return largest;
}

TEST(JpegCodecTest, EncodesAndDecodesAPictureOfTheSameSizeWithOpaqueAlpha) {
    RgbaPixels original = gradient(32, 16);
    auto file = JpegCodec::encode(original, 100);
    ASSERT_TRUE(file);
    ASSERT_TRUE(JpegCodec::looksLikeJpeg(*file));

    auto decoded = JpegCodec::decode(*file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 32);
    EXPECT_EQ(decoded->height, 16);
    // Quality 100 is still lossy, so colours are only required to match within 8 levels.
    EXPECT_LE(largestColourDifference(original, *decoded), 8);
    // Starting at index 3 and stepping by 4 visits only alpha bytes; even the columns that had
    // alpha 100 must come back 255.
    for (std::size_t i = 3; i < decoded->bytes.size(); i += 4) {
        ASSERT_EQ(decoded->bytes[i], 255);
    }
}

TEST(JpegCodecTest, LowerQualityGivesASmallerFile) {
    RgbaPixels original = gradient(64, 64);
    auto best = JpegCodec::encode(original, 100);
    auto poor = JpegCodec::encode(original, 10);
    ASSERT_TRUE(best && poor);
    EXPECT_LT(poor->size(), best->size());
}

TEST(JpegCodecTest, RefusesInvalidPixels) {
    // An empty picture is refused, and so is a 2 x 2 picture with 15 bytes instead of the 16 that
    // four channels need.
    EXPECT_FALSE(JpegCodec::encode(RgbaPixels{}, 100));
    EXPECT_FALSE(JpegCodec::encode(RgbaPixels{2, 2, Bytes(15)}, 100));
}

TEST(JpegCodecTest, BrokenDataGivesNothingWithoutAborting) {
    auto file = *JpegCodec::encode(gradient(16, 16), 90);
    // The cases are the empty input, two short runs of header bytes with nothing usable after
    // them, the first 20 bytes of a real file, and plain text.
    const std::vector<Bytes> cases = {
        {},
        {0xFF, 0xD8, 0xFF},
        {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 2, 3, 4, 5, 6},
        Bytes(file.begin(), file.begin() + 20),
        Bytes{'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'},
    };
    for (const auto& data : cases) {
        // The size in the message tells which case failed.
        EXPECT_FALSE(JpegCodec::decode(data)) << data.size() << " bytes";
    }
}

TEST(JpegCodecTest, RefusesAPictureTooLargeToAllocate) {
    auto file = *JpegCodec::encode(gradient(8, 8), 90);
    // The frame header (SOF0: FF C0, length, precision, height, width) claims 60000 x 60000.
    for (std::size_t i = 0; i + 8 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = 0xEA, file[i + 6] = 0x60, file[i + 7] = 0xEA, file[i + 8] = 0x60;
            break;
        }
    }
    EXPECT_FALSE(JpegCodec::decode(file));
}

// Odd sizes, and PNG is lossless, so the decoded bytes must equal the original exactly, alpha
// included.
TEST(PngCodecTest, RoundTripKeepsEveryPixelAndAlpha) {
    RgbaPixels original = gradient(7, 5);
    auto file = PngCodec::encode(original);
    ASSERT_TRUE(file);
    auto decoded = PngCodec::decode(*file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->bytes, original.bytes);
}

TEST(PngCodecTest, BrokenDataGivesNothing) {
    auto file = *PngCodec::encode(gradient(4, 4));
    EXPECT_FALSE(PngCodec::decode(Bytes(file.begin(), file.begin() + 30)));
    EXPECT_FALSE(PngCodec::decode(Bytes{'n', 'o'}));
    // A 1 x 1 picture needs 4 bytes, so 3 is refused at encoding.
    EXPECT_FALSE(PngCodec::encode(RgbaPixels{1, 1, Bytes(3)}));
}

TEST(ImageDecodingTest, TellsTheFormatByItsFirstBytes) {
    RgbaPixels original = gradient(6, 3);
    auto jpeg = ImageDecoding::decode(*JpegCodec::encode(original, 100));
    auto png = ImageDecoding::decode(*PngCodec::encode(original));
    ASSERT_TRUE(jpeg && png);
    EXPECT_EQ(jpeg->width, 6);
    EXPECT_EQ(png->bytes, original.bytes);

    // This is another format's header, which neither codec takes, so decoding gives nothing.
    std::string gif = "GIF89a\x01\x00\x01\x00";
    EXPECT_FALSE(ImageDecoding::decode(Bytes(gif.begin(), gif.end())));
    EXPECT_FALSE(ImageDecoding::decode(Bytes{}));
}

}  // namespace
