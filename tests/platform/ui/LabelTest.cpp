/*
 * Tests a label's fitting size, wrapping, drawing and colour runs. Drawing goes to a
 * RecordingCanvas, which keeps each text with its box and style, so the tests can compare them
 * with what was set on the label.
 */
#include "ui/Label.h"

#include <gtest/gtest.h>

#include "RecordingCanvas.h"

namespace {

using ui::Label;
using ui::Size;

TEST(LabelTest, SizeThatFitsGrowsWithTheText) {
    auto label = Label::create();
    // With no text the fitting size is zero in both directions.
    EXPECT_EQ(label->sizeThatFits({}), Size{});
    label->setText("登录");
    Size two = label->sizeThatFits({});
    label->setText("登录登录登录");
    Size six = label->sizeThatFits({});
    EXPECT_GT(two.width, 0);
    EXPECT_GT(six.width, two.width);
    // More text widens the single line but leaves its height unchanged.
    EXPECT_EQ(six.height, two.height);

    label->setFont(ui::Font::system(30));
    EXPECT_GT(label->sizeThatFits({}).height, six.height);
}

TEST(LabelTest, WrapsWithinTheLimitOnlyWhenLinesAllowIt) {
    auto label = Label::create("a fairly long line of text that cannot fit in eighty points");
    Size oneLine = label->sizeThatFits({80, 0});
    // Before this call the text stays on one line even with an 80-point limit; after it the text
    // wraps within 80 points and grows taller.
    label->setNumberOfLines(0);
    Size wrapped = label->sizeThatFits({80, 0});
    EXPECT_LE(wrapped.width, 80);
    EXPECT_GT(wrapped.height, oneLine.height);
}

TEST(LabelTest, DrawsItsTextWithItsStyleAndReadsAsVisibleText) {
    auto label = Label::create("记住密码", {0, 0, 70, 30});
    label->setFont(ui::Font::system(13));
    label->setTextColor(ui::Color::hex(0x35B05A));
    label->setTextAlignment(ui::TextAlignment::Center);
    EXPECT_EQ(label->visibleText(), "记住密码");
    EXPECT_FALSE(label->isUserInteractionEnabled());

    uitest_support::RecordingCanvas canvas;
    label->draw(canvas);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, "记住密码");
    // The box is the label's own bounds.
    EXPECT_EQ(canvas.texts[0].box, (ui::Rect{0, 0, 70, 30}));
    EXPECT_EQ(canvas.texts[0].style.font, ui::Font::system(13));
    EXPECT_EQ(canvas.texts[0].style.color, ui::Color::hex(0x35B05A));
    EXPECT_EQ(canvas.texts[0].style.alignment, ui::TextAlignment::Center);
}

TEST(LabelTest, ColorRunsGoToThePainterAndLeaveTheVisibleTextWhole) {
    auto label = Label::create("“《充值协议》”", {0, 0, 120, 20});
    label->setTextColor(ui::Color::hex(0x35B05A));
    const std::vector<ui::ColorRun> marks = {{{0, 1}, ui::Color::black()},
                                             {{7, 1}, ui::Color::black()}};
    label->setColorRuns(marks);
    EXPECT_EQ(label->visibleText(), "“《充值协议》”");
    EXPECT_EQ(label->colorRuns(), marks);

    uitest_support::RecordingCanvas canvas;
    label->draw(canvas);
    ASSERT_EQ(canvas.texts.size(), 1u);
    // The runs pass to the painter unchanged, alongside the label's own colour for the rest of the
    // text.
    EXPECT_EQ(canvas.texts[0].style.colorRuns, marks);
    EXPECT_EQ(canvas.texts[0].style.color, ui::Color::hex(0x35B05A));
}

}  // namespace
