/*
 * Feeds PageDocument pages made to strain parsing and layout: deep nesting, huge tables, broken
 * markup, invalid UTF-8, absurd CSS sizes and a blank page. Each case is laid out at two widths,
 * painted twice at scale 2 and queried for a link. After each layout the content size must stay
 * finite and no narrower than the width. Afterwards a marker text must still show among the page's
 * text runs, or, with an empty marker, there must be no runs at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/Bitmap.h"
#include "render/CairoCanvas.h"
#include "render/Renderer.h"
#include "web/PageDocument.h"

namespace {

using web::DataDetectorTypes;
using web::PageDocument;

// Reserves the whole length first, since parts are repeated up to 100,000 times.
std::string repeated(const std::string& part, std::size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

std::string hugeTable() {
    // 2000 rows of 50 cells make 100,000 cells.
    std::string row = "<tr>" + repeated("<td>格子</td>", 50) + "</tr>";
    return "<table>" + repeated(row, 2000) + "</table>";
}

struct HostileCase {
    const char* name;
    std::string html;
    // A text the page still shows.
    std::string marker;

    friend void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }
};

// Each page is parsed, laid out at the phone's width and at another, painted at scale 2 and
// clicked, as the web view does with it; none may crash or take long.
class HostilePageTest : public ::testing::TestWithParam<HostileCase> {
  protected:
    // Installs the platform services once, before any case lays out or paints.
    static void SetUpTestSuite() { render::Renderer::installPlatformServices(); }
};

TEST_P(HostilePageTest, IsShownWithoutCrashingOrStalling) {
    const HostileCase& c = GetParam();
    PageDocument page(c.html, "http://host/page", DataDetectorTypes::All);
    // 640 by 1008 pixels is the 320 by 504 view at scale 2.
    render::Bitmap bitmap(640, 1008);
    render::CairoContextPtr cr(cairo_create(bitmap.surface()));
    cairo_scale(cr.get(), 2, 2);
    render::CairoCanvas canvas(cr.get());
    // Layout runs twice on the same document, first at the phone's width and then narrower, so the
    // second layout must redo the first.
    for (double width : {320.0, 200.0}) {
        page.layout({width, 504});
        ui::Size size = page.contentSize();
        EXPECT_TRUE(std::isfinite(size.width) && std::isfinite(size.height));
        // The content is never narrower than the width it was laid out for.
        EXPECT_GE(size.width, width);
        page.draw(canvas, {0, 0, width, 504});
        // Draws again from halfway down, as after a scroll, so painting from the middle of a huge
        // or deep page is also exercised.
        page.draw(canvas, {0, size.height / 2, width, 504});
        // The link found is not checked; the hit test only has to finish.
        page.linkAt({width / 2, 100});
    }
    bool found = false;
    for (const auto& run : page.textRuns()) {
        found = found || run.text.find(c.marker) != std::string::npos;
    }
    // An empty marker means the page must show no text runs at all, as for the blank page.
    EXPECT_TRUE(c.marker.empty() ? page.textRuns().empty() : found) << c.marker;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HostilePageTest,
    ::testing::Values(
        HostileCase{"DeeplyNestedBlocks", "<p>开头</p>" + repeated("<div>", 100'000) + "深处",
                    "开头"},
        HostileCase{"DeeplyNestedInlines", repeated("<span><b>", 50'000) + "深处", "深处"},
        HostileCase{"NestedTables", repeated("<table><tr><td>", 40) + "格", "格"},
        HostileCase{"FiveMegabytePage",
                    repeated("<p>计费规则说明 words and 12.00 numbers 400-820-0000</p>", 90'000),
                    "计费规则说明"},
        HostileCase{"HugeTable", hugeTable(), "格子"},
        HostileCase{"BrokenMarkup",
                    "<p>甲<table<tr><td>乙</p></td><li><ul></b></i><p <a href='x>丙<div></>"
                    "<!-- 未完",
                    "甲"},
        HostileCase{"InvalidUtf8", "<p>上\xff\xfe车\xc3 \xe4\xb8 400-820-0000\xed\xa0\x80</p>",
                    "400-820-0000"},
        HostileCase{"AbsurdSizes",
                    "<style>p{font-size:99999999px;line-height:99999999px}"
                    "div{width:999999999999px;height:99999999999px;margin:-99999999px;"
                    "padding:1e30px;border:99999999px solid red;letter-spacing:1e9px}</style>"
                    "<div>大</div><p>巨</p><table style='width:1e12px'><tr>"
                    "<td style='width:-5px;height:1e15px;font-size:-3px'>格</td></tr></table>"
                    "<p style='font-size:0;text-indent:-1e9px;word-spacing:1e9px'>零 号</p>",
                    "大"},
        HostileCase{"CssThatMakesTablesOfEveryBlock",
                    "<style>div{display:table-cell}span{display:table}</style>" +
                        repeated("<div><span>", 60) + "格",
                    "格"},
        HostileCase{"EmptyAndBlank", " \n\t ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
