#include <gtest/gtest.h>

#include <cstdlib>

#include "PaintedPage.h"

namespace {

bool near(const render::Pixel& pixel, const render::Pixel& expected) {
    return std::abs(pixel.red - expected.red) <= 2 && std::abs(pixel.green - expected.green) <= 2 &&
           std::abs(pixel.blue - expected.blue) <= 2;
}

const render::Pixel kWhite{255, 255, 255, 255};
const render::Pixel kRed{255, 0, 0, 255};
const render::Pixel kBlue{0, 0, 255, 255};
const render::Pixel kGreen{0, 192, 0, 255};

// What lies left of a cell's text, going outwards: its background, then its border.
struct CellCase {
    const char* text;
    render::Pixel background;
    render::Pixel border;
};

// Cells whose rules come in two colours, one with a background: each border shows in its own
// colour around the cell's background, two points wide, with the table's white between cells,
// and the text stays over the background.
TEST(PagePaintingTest, EachCellShowsItsBorderInItsColourAroundItsBackground) {
    webtest::PaintedPage page(
        "<style>table{border-spacing:8px}td{border:2px solid #ff0000;padding:6px}"
        "td.cold{border-color:#0000ff}td.filled{background:#00c000}</style>"
        "<table><tr><td>AAA</td><td class=\"cold\">BBB</td><td class=\"filled\">CCC</td>"
        "<td>DDD</td></tr></table>");
    for (const CellCase& cell : {CellCase{"AAA", kWhite, kRed}, CellCase{"BBB", kWhite, kBlue},
                                 CellCase{"CCC", kGreen, kRed}, CellCase{"DDD", kWhite, kRed}}) {
        SCOPED_TRACE(cell.text);
        ui::Rect text = page.run(cell.text).frame;
        ASSERT_GT(text.width(), 0);
        int y = static_cast<int>(text.midY() * 2);
        int x = static_cast<int>(text.x() * 2) - 2;
        EXPECT_TRUE(near(page.pixel(x, y), cell.background));
        while (x > 0 && near(page.pixel(x, y), cell.background)) {
            --x;
        }
        EXPECT_TRUE(near(page.pixel(x, y), cell.border));
        EXPECT_TRUE(near(page.pixel(x - 3, y), cell.border));
        EXPECT_TRUE(near(page.pixel(x - 4, y), kWhite));
        EXPECT_TRUE(page.hasDarkInk(cell.text));
    }
}

}  // namespace

// A line break starts a new line, in a paragraph as in a table's cell, and the text reads on
// across it.
TEST(PagePaintingTest, ALineBreakStartsANewLineWithinItsText) {
    webtest::PaintedPage page(
        "<p>single</p><p>first<br>second</p><table><tr><td>2<br>3</td></tr></table>");
    double line = page.run("single").frame.height();
    ASSERT_GT(line, 0);
    for (const char* text : {"first second", "2 3"}) {
        SCOPED_TRACE(text);
        EXPECT_GT(page.run(text).frame.height(), 1.5 * line);
        EXPECT_TRUE(page.hasDarkInk(text));
    }
}
