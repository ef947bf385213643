/*
 * Checks CommonFunc's image rotation and resizing by comparing pixels. imageOf builds an image at
 * a given scale from rows of RGBA pixels through PixelBuffer, and rowsOf reads an image back into
 * rows, so results compare as plain nested vectors. Rotation is checked for eight orientations on
 * one asymmetric 3 by 2 picture. Resizing is checked for exact sizes, alpha at transparent edges,
 * refused sizes and inputs, and fitting within a limit while keeping the ratio.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/CommonFunc.h"
#include "common/PixelBuffer.h"
#include "foundation/LogCapture.h"

namespace {

using common::CommonFunc;
using common::ImageOrientation;
using common::PixelBuffer;

// Channels run red, green, blue, alpha, each from 0 to 255; kClear is fully transparent black.
const PixelBuffer::Pixel kRed{255, 0, 0, 255};
const PixelBuffer::Pixel kGreen{0, 255, 0, 255};
const PixelBuffer::Pixel kBlue{0, 0, 255, 255};
const PixelBuffer::Pixel kWhite{255, 255, 255, 255};
const PixelBuffer::Pixel kClear{0, 0, 0, 0};

// Rows of pixels as an image at `scale`.
std::shared_ptr<const ui::Image> imageOf(const std::vector<std::vector<PixelBuffer::Pixel>>& rows,
                                         double scale = 1) {
    // The width comes from the first row, so the rows must be non-empty and all the same length.
    PixelBuffer buffer(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < buffer.height(); ++y) {
        for (int x = 0; x < buffer.width(); ++x) {
            buffer.setPixel(x, y, rows[y][x]);
        }
    }
    return buffer.image(scale);
}

std::vector<std::vector<PixelBuffer::Pixel>> rowsOf(const ui::Image& image) {
    auto buffer = PixelBuffer::of(image);
    // A failed read is recorded as a test failure and yields an empty list of rows instead of
    // stopping the caller.
    EXPECT_TRUE(buffer);
    std::vector<std::vector<PixelBuffer::Pixel>> rows;
    for (int y = 0; buffer && y < buffer->height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < buffer->width(); ++x) {
            rows.back().push_back(buffer->pixel(x, y));
        }
    }
    return rows;
}

TEST(CommonFuncImageTest, RotationStandsThePictureUpright) {
    // Stored pixels:  R G B
    //                 W . .   (. is clear)
    auto stored = imageOf({{kRed, kGreen, kBlue}, {kWhite, kClear, kClear}}, 2);
    using Rows = std::vector<std::vector<PixelBuffer::Pixel>>;
    struct Case {
        ImageOrientation orientation;
        Rows upright;
    };
    // Example: Left turns the 3 by 2 picture into 2 by 3, with the stored top row R G B running up
    // the left column, so from the top it reads B, G, R.
    const Case cases[] = {
        {ImageOrientation::Up, {{kRed, kGreen, kBlue}, {kWhite, kClear, kClear}}},
        {ImageOrientation::Down, {{kClear, kClear, kWhite}, {kBlue, kGreen, kRed}}},
        {ImageOrientation::Left, {{kBlue, kClear}, {kGreen, kClear}, {kRed, kWhite}}},
        {ImageOrientation::Right, {{kWhite, kRed}, {kClear, kGreen}, {kClear, kBlue}}},
        {ImageOrientation::UpMirrored, {{kBlue, kGreen, kRed}, {kClear, kClear, kWhite}}},
        {ImageOrientation::DownMirrored, {{kWhite, kClear, kClear}, {kRed, kGreen, kBlue}}},
        {ImageOrientation::LeftMirrored, {{kRed, kWhite}, {kGreen, kClear}, {kBlue, kClear}}},
        {ImageOrientation::RightMirrored, {{kClear, kBlue}, {kClear, kGreen}, {kWhite, kRed}}},
    };
    for (const auto& c : cases) {
        auto upright = CommonFunc::rotateImage_ImageOrientation(stored, c.orientation);
        EXPECT_EQ(rowsOf(*upright), c.upright) << static_cast<int>(c.orientation);
        // The stored image has scale 2, so this checks that the upright result keeps the source's
        // scale.
        EXPECT_EQ(upright->scale(), 2);
    }
}

TEST(CommonFuncImageTest, RotationOfOtherImages) {
    auto colour = ui::Image::withColor(ui::Color::redColor(), {30, 10});
    // Only sizes are checked here: Left swaps 30 by 10 to 10 by 30, while Down keeps 30 by 10.
    EXPECT_EQ(CommonFunc::rotateImage_ImageOrientation(colour, ImageOrientation::Left)->size(),
              (ui::Size{10, 30}));
    EXPECT_EQ(CommonFunc::rotateImage_ImageOrientation(colour, ImageOrientation::Down)->size(),
              (ui::Size{30, 10}));
    EXPECT_TRUE(CommonFunc::rotateImage_ImageOrientation(nullptr, ImageOrientation::Up)->isEmpty());

    // Captures log output so the message for an out-of-range orientation can be checked.
    foundation::LogCapture log;
    auto invalid =
        CommonFunc::rotateImage_ImageOrientation(colour, static_cast<ImageOrientation>(8));
    EXPECT_TRUE(invalid->isEmpty());
    EXPECT_TRUE(log.contains("Invalid image orientation"));
}

TEST(CommonFuncImageTest, AbsoluteResizeDrawsAtExactlyTheSizeAtScaleOne) {
    auto stored = imageOf({{kRed, kRed, kBlue, kBlue}, {kRed, kRed, kBlue, kBlue}}, 2);
    // The stored 4 by 2 pixels at scale 2 measure 2 by 1 points; resizing to {2, 1} at scale 1
    // gives 2 by 1 pixels, each taken from one colour half.
    auto half = CommonFunc::resizeImage_absoluteNewSize(stored, {2, 1});
    EXPECT_EQ(half->scale(), 1);
    EXPECT_EQ(half->size(), (ui::Size{2, 1}));
    EXPECT_EQ(rowsOf(*half), (std::vector<std::vector<PixelBuffer::Pixel>>{{kRed, kBlue}}));

    // A single green pixel stretched to 3 by 2 fills every pixel with green.
    auto doubled = CommonFunc::resizeImage_absoluteNewSize(imageOf({{kGreen}}), {3, 2});
    EXPECT_EQ(rowsOf(*doubled), (std::vector<std::vector<PixelBuffer::Pixel>>(
                                    2, std::vector<PixelBuffer::Pixel>(3, kGreen))));
}

TEST(CommonFuncImageTest, ResizingKeepsTransparentPixelsFromTintingTheirNeighbours) {
    auto edge = imageOf({{kRed, kClear}});
    // Shrinking red beside clear down to one pixel keeps the colour fully red, because the clear
    // pixel's black channels do not darken it, and only alpha drops to about half.
    auto blended = rowsOf(*CommonFunc::resizeImage_absoluteNewSize(edge, {1, 1}));
    ASSERT_EQ(blended.size(), 1u);
    PixelBuffer::Pixel pixel = blended[0][0];
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
    EXPECT_NEAR(pixel[3], 128, 1);
}

TEST(CommonFuncImageTest, ResizeRefusesWhatCannotBeDrawn) {
    auto colour = ui::Image::withColor(ui::Color::redColor(), {30, 10});
    EXPECT_EQ(CommonFunc::resizeImage_absoluteNewSize(colour, {6, 2})->size(), (ui::Size{6, 2}));
    // Zero, negative and very large sizes all give an empty image, and so does a null input.
    EXPECT_TRUE(CommonFunc::resizeImage_absoluteNewSize(colour, {0, 2})->isEmpty());
    EXPECT_TRUE(CommonFunc::resizeImage_absoluteNewSize(colour, {-5, 2})->isEmpty());
    EXPECT_TRUE(CommonFunc::resizeImage_absoluteNewSize(colour, {1e9, 1e9})->isEmpty());
    EXPECT_TRUE(CommonFunc::resizeImage_absoluteNewSize(nullptr, {6, 2})->isEmpty());
    auto file = ui::Image::named("icon_type");
    // File-backed images are refused too, even at a valid size.
    ASSERT_EQ(file->kind(), ui::Image::Kind::File);
    EXPECT_TRUE(CommonFunc::resizeImage_absoluteNewSize(file, {6, 2})->isEmpty());
}

TEST(CommonFuncImageTest, ResizeWithinSizeKeepsTheRatioOfTheLongerSide) {
    struct Case {
        ui::Size image;
        ui::Size limit;
        bool keepRatio;
        ui::Size expected;
    };
    const Case cases[] = {
        // Fits: answered as it is.
        {{100, 50}, {100, 50}, true, {100, 50}},
        // Wider than tall: scaled to the width, to whole points.
        {{300, 200}, {100, 100}, true, {100, 66}},
        // Taller than wide: scaled to the height.
        {{200, 300}, {100, 100}, true, {66, 100}},
        // Only the longer side is looked at, so the other may still exceed the limit.
        {{200, 150}, {100, 50}, true, {100, 75}},
        {{300, 200}, {100, 100}, false, {100, 100}},
    };
    // Trace of the second case: 300 by 200 into 100 by 100 scales by 100/300, so the height
    // becomes 200/3 = 66.67 and is cut to 66.
    for (const auto& c : cases) {
        auto image = ui::Image::withColor(ui::Color::redColor(), c.image);
        auto resized = CommonFunc::resizeImage_newSize_isKeepRatio(image, c.limit, c.keepRatio);
        EXPECT_EQ(resized->size(), c.expected) << c.image << " into " << c.limit;
    }
    auto fitting = ui::Image::withColor(ui::Color::redColor(), {10, 10});
    // An image already within the limit comes back as the same object, since EXPECT_EQ on these
    // shared pointers compares what they point to.
    EXPECT_EQ(CommonFunc::resizeImage_newSize_isKeepRatio(fitting, {20, 20}, true), fitting);
}

}  // namespace
