/*
 * Checks LineBreakSplitter::split, which cuts text into pieces between which a line may break and
 * hands words and white space to two callbacks. One suite compares the pieces with expected ones
 * and also checks that joining them gives back every byte of the input. The other lays out a
 * narrow paragraph through PageDocument and checks that the painted lines break at the same
 * places.
 */
#include "web/LineBreakSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RecordingCanvas.h"
#include "render/Renderer.h"
#include "web/PageDocument.h"

namespace {

using web::LineBreakSplitter;

// The pieces of `text` in order; a piece of white space is shown in brackets.
std::vector<std::string> pieces(const std::string& text) {
    std::vector<std::string> found;
    // The first callback takes words and the second white space. Brackets around white space let
    // the expected lists tell the two apart.
    LineBreakSplitter::split(
        text, [&](std::string_view word) { found.emplace_back(word); },
        [&](std::string_view space) { found.push_back("[" + std::string(space) + "]"); });
    return found;
}

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> pieces;

    friend void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }
};

class LineBreakSplitterTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineBreakSplitterTest, CutsWhereALineMayBreak) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(pieces(c.text), c.pieces);
}

// With one callback for both kinds, the pieces must join back into the input byte for byte, broken
// UTF-8 included.
TEST_P(LineBreakSplitterTest, GivesTheTextBackWhole) {
    const SplitCase& c = GetParam();
    std::string joined;
    auto take = [&](std::string_view piece) { joined += piece; };
    LineBreakSplitter::split(c.text, take, take);
    EXPECT_EQ(joined, c.text);
}

// Chinese breaks between any two characters. Closing punctuation binds to the character before it
// and opening punctuation to the one after, while Latin text breaks only at white space.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakSplitterTest,
    ::testing::Values(
        SplitCase{"ChineseBreaksBetweenCharacters", "计费规则", {"计", "费", "规", "则"}},
        SplitCase{"ClosingPunctuationStaysWithTheCharacterBefore",
                  "你好。世界，再见！",
                  {"你", "好。", "世", "界，", "再", "见！"}},
        SplitCase{"OpeningPunctuationStaysWithTheCharacterAfter",
                  "见（附表）。",
                  {"见", "（附", "表）。"}},
        SplitCase{"CornerBracketsAndTitleMarks",
                  "请看「规则」和《说明》",
                  {"请", "看", "「规", "则」", "和", "《说", "明》"}},
        SplitCase{
            "QuotesAndColons", "他说：“走吧。”然后", {"他", "说：", "“走", "吧。”", "然", "后"}},
        SplitCase{"EllipsisNeverStartsALine", "等等……好", {"等", "等……", "好"}},
        SplitCase{"AsciiPunctuationAfterChinese", "你好,世界.", {"你", "好,", "世", "界."}},
        SplitCase{"LatinWordsBreakAtSpacesOnly",
                  "起步价 12.00 元 (per-km)",
                  {"起", "步", "价", "[ ]", "12.00", "[ ]", "元", "[ ]", "(per-km)"}},
        SplitCase{"DigitsBesideChinese", "共3公里", {"共", "3", "公", "里"}},
        SplitCase{"SlashStaysWithThePriceAndTheUnitAfterItStaysWhole", "元/公里", {"元/", "公里"}},
        SplitCase{"AUnitInBracketsBreaksOnlyAfterTheSlash", "(元/公里)", {"(元/", "公里)"}},
        SplitCase{
            "OnlyTheFirstTwoCharactersAfterASlashStayTogether", "元/公里数", {"元/", "公里", "数"}},
        SplitCase{"ASlashBeforeLatinKeepsNothingTogether", "km/h公里", {"km/h", "公", "里"}},
        SplitCase{"EveryWhiteSpaceIsAPieceOfItsOwn",
                  " a\n\tb ",
                  {"[ ]", "a", "[\n]", "[\t]", "b", "[ ]"}},
        SplitCase{"BrokenUtf8StaysInThePieces", "你\xff好\xe4", {"你", "\xff", "好", "\xe4"}},
        SplitCase{"Empty", "", {}}));

// A paragraph of 16-point characters 5.25 characters wide: five fit on a line, the sixth does
// not, so the line breaks at the fifth character or before.
class ChineseLineBreakTest : public ::testing::TestWithParam<SplitCase> {
  protected:
    // Layout and painting need the platform services, so they are installed once for the suite.
    static void SetUpTestSuite() { render::Renderer::installPlatformServices(); }
};

TEST_P(ChineseLineBreakTest, KeepsPunctuationWithItsCharacter) {
    const SplitCase& c = GetParam();
    // At 16 pixels a character, an 84-pixel paragraph holds five characters with room left over
    // (84 / 16 = 5.25).
    web::PageDocument page(
        "<html><body style=\"margin:0\"><p style=\"margin:0;font-size:16px;width:84px\">" + c.text +
            "</p></body></html>",
        "http://host/", web::DataDetectorTypes::None);
    page.layout({320, 504});
    uitest_support::RecordingCanvas canvas;
    page.draw(canvas, {0, 0, 320, 504});
    std::vector<std::string> lines;
    double lastY = -1;
    for (const auto& text : canvas.texts) {
        // Texts painted at the same y are joined into one line, and a new y starts the next. This
        // relies on the canvas recording texts in drawing order.
        if (lines.empty() || text.box.y() != lastY) {
            lines.emplace_back();
            lastY = text.box.y();
        }
        lines.back() += text.text;
    }
    // In "一二三四五。六七" the full stop cannot start a line, so "五" moves down with it and the first
    // line holds only four characters.
    EXPECT_EQ(lines, c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ChineseLineBreakTest,
    ::testing::Values(
        SplitCase{"Characters", "一二三四五六七", {"一二三四五", "六七"}},
        SplitCase{"FullStop", "一二三四五。六七", {"一二三四", "五。六七"}},
        SplitCase{"CommaAfterAClosingBracket", "一二三四五」，六", {"一二三四", "五」，六"}},
        SplitCase{"OpeningBracket", "一二三四（五）六", {"一二三四", "（五）六"}},
        SplitCase{"OpeningQuote", "一二三四“五六", {"一二三四", "“五六"}}));

}  // namespace
