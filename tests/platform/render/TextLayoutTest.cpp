#include "render/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "RenderTestSupport.h"
#include "render/CairoCanvas.h"
#include "render/PangoTextMeasurer.h"

namespace {

using render::TextLayout;
using rendertest::inkBounds;
using rendertest::isDark;
using ui::LineBreakMode;
using ui::TextAlignment;
using ui::TextStyle;

TextStyle style(int lines, LineBreakMode mode = LineBreakMode::TruncateTail,
                TextAlignment alignment = TextAlignment::Left) {
    TextStyle s;
    s.font = ui::Font::system(15);
    s.numberOfLines = lines;
    s.lineBreak = mode;
    s.alignment = alignment;
    return s;
}

const std::string kLong = "从首都机场到北京西站的接送服务，请提前十五分钟到达上车地点 Terminal 3";

// Paints `text` in `box` on a white bitmap at scale 2, as the canvas does for a label.
render::Bitmap paint(const std::string& text, const ui::Rect& box, const TextStyle& s) {
    render::Bitmap bitmap(200 * 2, 200 * 2);
    render::CairoContextPtr cr(cairo_create(bitmap.surface()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), 2, 2);
    render::CairoCanvas canvas(cr.get());
    canvas.drawText(text, box, s);
    return bitmap;
}

TEST(TextLayoutTest, MeasuresOneLineOfCjkAsAboutOneEmPerCharacter) {
    ui::Size size = TextLayout("企业用户登录", style(1), 0).size();
    EXPECT_NEAR(size.width, 6 * 15, 6);
    EXPECT_GE(size.height, 15);
    EXPECT_LE(size.height, 15 * 1.6);
}

TEST(TextLayoutTest, EmptyTextHasNoSize) {
    EXPECT_EQ(TextLayout("", style(1), 100).size(), ui::Size{});
    EXPECT_EQ(TextLayout("", style(1), 100).lineCount(), 0);
}

TEST(TextLayoutTest, FontSizesThatAreNotPositiveStillGiveASmallLayout) {
    for (double size : {0.0, -12.0, std::nan("")}) {
        TextStyle s = style(1);
        s.font.pointSize = size;
        ui::Size laidOut = TextLayout("上车", s, 100).size();
        EXPECT_GT(laidOut.width, 0) << size;
        EXPECT_LT(laidOut.height, 5) << size;
    }
}

TEST(TextLayoutTest, BrokenUtf8StillLaysOutTheValidPart) {
    std::string broken = "上车\xff\xfe地点";
    ui::Size size = TextLayout(broken, style(1), 0).size();
    EXPECT_GE(size.width, 4 * 15 - 4);
    render::Bitmap bitmap = paint(broken, {0, 0, 200, 30}, style(1));
    EXPECT_TRUE(inkBounds(bitmap, rendertest::wholeBitmap(bitmap), isDark).has_value());
}

// Wrapping and truncation: how many lines a long text takes in 150 points.
struct LinesCase {
    const char* name;
    int numberOfLines;
    LineBreakMode mode;
    int minLines;
    int maxLines;

    friend void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }
};

class TextLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TextLinesTest, LineCountAndWidthStayWithinLimits) {
    const LinesCase& c = GetParam();
    TextLayout layout(kLong, style(c.numberOfLines, c.mode), 150);
    EXPECT_GE(layout.lineCount(), c.minLines);
    EXPECT_LE(layout.lineCount(), c.maxLines);
    EXPECT_LE(layout.size().width, 150);
    double oneLine = TextLayout("上", style(1), 0).size().height;
    EXPECT_NEAR(layout.size().height, oneLine * layout.lineCount(), layout.lineCount() + 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinesTest,
    ::testing::Values(LinesCase{"SingleLineTruncates", 1, LineBreakMode::TruncateTail, 1, 1},
                      LinesCase{"WordWrapTakesWhatItNeeds", 0, LineBreakMode::WordWrap, 3, 4},
                      LinesCase{"CharWrapTakesWhatItNeeds", 0, LineBreakMode::CharWrap, 3, 4},
                      LinesCase{"UnlimitedTruncatedLinesTakeWhatTheyNeed", 0,
                                LineBreakMode::TruncateTail, 3, 4},
                      LinesCase{"TwoLinesTruncateTheSecond", 2, LineBreakMode::TruncateTail, 2, 2},
                      LinesCase{"TwoLinesOfWrappedTextAreCut", 2, LineBreakMode::WordWrap, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayoutTest, SingleLineClipModeIsNotShortened) {
    TextLayout clipped(kLong, style(1, LineBreakMode::Clip), 150);
    EXPECT_EQ(clipped.lineCount(), 1);
    EXPECT_GT(clipped.size().width, 150);
}

TEST(TextLayoutTest, SeparateParagraphsBeyondTheLineLimitAreCut) {
    TextLayout layout("第一行\n第二行\n第三行", style(2), 150);
    double oneLine = TextLayout("上", style(1), 0).size().height;
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_NEAR(layout.size().height, 2 * oneLine, 2);
}

TEST(TextLayoutTest, TruncatedTextStaysInsideItsBox) {
    render::Bitmap bitmap = paint(kLong, {10, 10, 100, 30}, style(1));
    auto ink = inkBounds(bitmap, rendertest::wholeBitmap(bitmap), isDark);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->left, 20);
    EXPECT_LE(ink->right, 220);
    EXPECT_GT(ink->right, 180);  // the ellipsis reaches the box's end
}

// Alignment places the ink at the left, the middle or the right of the box.
TEST(TextLayoutTest, AlignmentMovesTheInkAcrossTheBox) {
    struct Case {
        TextAlignment alignment;
        double expectedCentre;  // in pixels, for a 60-point-wide text in a box 200 points wide
    };
    const Case cases[] = {
        {TextAlignment::Left, 60}, {TextAlignment::Center, 200}, {TextAlignment::Right, 340}};
    for (int lines : {1, 0}) {
        for (const auto& c : cases) {
            render::Bitmap bitmap = paint("上车地址", {0, 0, 200, 40},
                                          style(lines, LineBreakMode::TruncateTail, c.alignment));
            auto ink = inkBounds(bitmap, rendertest::wholeBitmap(bitmap), isDark);
            ASSERT_TRUE(ink.has_value());
            double centre = (ink->left + ink->right) / 2.0;
            EXPECT_NEAR(centre, c.expectedCentre, 12)
                << "lines " << lines << " alignment " << static_cast<int>(c.alignment);
        }
    }
}

TEST(TextLayoutTest, InstalledMeasurerAgreesWithTheLayoutThatPaints) {
    render::PangoTextMeasurer::install();
    for (const std::string& text : {std::string("登录"), std::string("Ondrel 用车"), kLong}) {
        TextStyle s = style(0, LineBreakMode::WordWrap);
        EXPECT_EQ(ui::TextMeasurer::current().measure(text, s, 120),
                  TextLayout(text, s, 120).size())
            << text;
    }
    ui::TextMeasurer::install(nullptr);
}

}  // namespace

namespace {

bool isGreen(const render::Pixel& p) {
    return p.alpha > 0 && p.green > 120 && p.red < 120 && p.blue < 150;
}

// The ink that passes `test` within the horizontal span of points [from, to) of a 30-point-high
// line painted at scale 2.
int inkBetween(const render::Bitmap& bitmap, double from, double to,
               const rendertest::PixelTest& test) {
    rendertest::PixelBox box{static_cast<int>(from * 2), 0, static_cast<int>(to * 2), 60};
    return rendertest::countPixels(bitmap, box, test);
}

}  // namespace

// The agreement link's look: the quotation marks in black, the title between them in green.
TEST(TextLayoutTest, ColorRunsPaintTheirCharactersInTheirColours) {
    TextStyle s = style(1);
    s.color = ui::Color::hex(0x35B05A);
    s.colorRuns = {{{0, 1}, ui::Color::black()}, {{7, 1}, ui::Color::black()}};
    const std::string text = "“《充值协议》”";
    render::Bitmap bitmap = paint(text, {0, 0, 200, 30}, s);
    // 15-point characters: the first mark, the six between, the last mark.
    EXPECT_GT(inkBetween(bitmap, 0, 14, isDark), 0);
    EXPECT_EQ(inkBetween(bitmap, 0, 14, isGreen), 0);
    EXPECT_GT(inkBetween(bitmap, 40, 90, isGreen), 20);
    EXPECT_EQ(inkBetween(bitmap, 40, 90, isDark), 0);
    EXPECT_GT(inkBetween(bitmap, 106, 120, isDark), 0);
    // Colours do not change the layout.
    EXPECT_EQ(TextLayout(text, s, 0).size(), TextLayout(text, style(1), 0).size());
}

// Runs count UTF-16 units: a character beyond the basic plane is two, so the run after it still
// starts at the right character; a run past the end, or an empty one, paints nothing wrong.
TEST(TextLayoutTest, ColorRunsCountUtf16UnitsAndStopAtTheTextsEnd) {
    TextStyle s = style(1);
    s.colorRuns = {{{3, 2}, ui::Color::hex(0x35B05A)},
                   {{40, 5}, ui::Color::redColor()},
                   {{1, 0}, ui::Color::redColor()}};
    render::Bitmap bitmap = paint("A\U0001F600B充值", {0, 0, 200, 30}, s);
    auto green = inkBounds(bitmap, rendertest::wholeBitmap(bitmap), isGreen);
    auto red = inkBounds(bitmap, rendertest::wholeBitmap(bitmap), [](const render::Pixel& p) {
        return p.alpha > 0 && p.red > 150 && p.green < 80;
    });
    EXPECT_FALSE(red.has_value());
    ASSERT_TRUE(green.has_value());
    // "B" and "充" are green; "值" keeps the text's black, to the right of them.
    auto black = inkBounds(bitmap, {green->right, 0, 400, 60}, isDark);
    EXPECT_TRUE(black.has_value());
    EXPECT_GT(inkBetween(bitmap, 0, green->left / 2.0, isDark), 0);  // "A" before the run
}

TEST(TextLayoutTest, FontMetricsAgreeWithTheLinesLaidOutAndGrowWithTheSize) {
    ui::FontMetrics small = render::PangoTextMeasurer().metrics(ui::Font::system(14));
    ui::FontMetrics large = render::PangoTextMeasurer().metrics(ui::Font::system(28));
    EXPECT_NEAR(small.lineHeight, TextLayout("上", style(1), 0).size().height * 14 / 15, 2);
    EXPECT_NEAR(small.ascent + small.descent, small.lineHeight, 2);
    EXPECT_GT(small.xHeight, 3);
    EXPECT_LT(small.xHeight, small.ascent);
    EXPECT_NEAR(large.ascent, 2 * small.ascent, 1);
}

// The caret after the text follows the wrapping, for the laid-out text and for the estimate
// that stands in for it headless: on the last line, after its last character.
TEST(TextLayoutTest, TheCaretAfterTheTextStandsAfterItsLastCharacterOnItsLastLine) {
    const TextStyle wrapping = style(0, LineBreakMode::WordWrap);
    const double width = 150;
    struct Case {
        const char* name;
        std::string text;
        bool onFirstLine;
        bool atLineStart;
    };
    const Case cases[] = {
        {"one short line", "去机场", true, false},
        {"a line break ends the text", "去机场\n", false, true},
        {"wrapped without a line break", kLong, false, false},
        {"wrapped after a line break", "第一行\n" + kLong, false, false},
    };
    render::PangoTextMeasurer laidOut;
    for (bool estimated : {false, true}) {
        ui::TextMeasurer::install(estimated ? nullptr : &laidOut);
        const ui::TextMeasurer& measurer = ui::TextMeasurer::current();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (estimated ? ", estimated" : ", laid out"));
            ui::Rect caret = measurer.caretAfterText(c.text, wrapping, width);
            ui::Size size = measurer.measure(c.text, wrapping, width);
            EXPECT_NEAR(caret.maxY(), size.height, 1.5) << "on the last line";
            EXPECT_EQ(caret.minY() == 0, c.onFirstLine);
            EXPECT_GT(caret.height(), 10);
            if (c.atLineStart) {
                EXPECT_EQ(caret.minX(), 0);
            } else if (c.onFirstLine) {
                EXPECT_NEAR(caret.minX(), measurer.measure(c.text, wrapping, 0).width, 1);
            } else {
                EXPECT_GT(caret.minX(), 0);
                EXPECT_LT(caret.minX(), width - 15) << "not held at the right edge";
            }
        }
    }
    render::PangoTextMeasurer::install();
}
