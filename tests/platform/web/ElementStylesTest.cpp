// The page's own kinds of element share parsed rules, styles and inherited values between
// elements; the engine's own elements work everything out afresh. Both must lay a page out and
// paint it alike, before a tap on a link restyles it and after.

#include <gtest/gtest.h>
#include <litehtml/litehtml.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "web/MasterStyleSheet.h"
#include "web/PageElements.h"

namespace {

// A host with fonts of made-up measures that writes down everything the engine paints, so
// that two documents can be compared as text.
class RecordingContainer final : public litehtml::document_container {
  public:
    // pageElements_ decides whether create_element hands the engine web::PageElements or returns
    // null, which leaves the element for the engine to build.
    explicit RecordingContainer(bool pageElements) : pageElements_(pageElements) {}

    // Empties the log after reading it, so each paint's record starts clean and two paints can be
    // compared alone.
    std::string takeLog() {
        std::string log = log_.str();
        log_.str("");
        return log;
    }

    // Measures follow from the size alone. At size 16: ascent 12, descent 3, height 20, x-height
    // 8.
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        if (fm) {
            fm->ascent = size * 4 / 5;
            fm->descent = size / 5;
            fm->height = size + size / 4;
            fm->x_height = size / 2;
            fm->draw_spaces = decoration != 0;
        }
        // Packs size, weight, italics and decoration into the handle, so the log tells fonts apart
        // and text_width can read the size back. Size 16, weight 400, upright, no decoration gives
        // 160000 + 4000 = 164000.
        return static_cast<litehtml::uint_ptr>(size) * 10000 + weight * 10 +
               (italic == litehtml::fontStyleItalic ? 5 : 0) + decoration;
    }
    void delete_font(litehtml::uint_ptr) override {}
    // Every byte counts as half the size wide: "abc" at size 16 is 24 pixels, and so is one 3-byte
    // Chinese character.
    int text_width(const char* text, litehtml::uint_ptr font) override {
        int size = static_cast<int>(font / 10000);
        return static_cast<int>(std::strlen(text)) * size / 2;
    }
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& pos) override {
        // Records the text, font handle, colour and box, so any difference in painting shows up as
        // a difference in the log.
        log_ << "text '" << text << "' font " << font << " " << colour(color) << at(pos) << "\n";
    }
    // 12 points become 16 pixels.
    int pt_to_px(int pt) const override { return pt * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        log_ << "marker " << marker.marker_type << " " << colour(marker.color) << at(marker.pos)
             << "\n";
    }
    void load_image(const char*, const char*, bool) override {}
    // Images take no room, so they never shift the layout being compared.
    void get_image_size(const char*, const char*, litehtml::size& size) override {
        size.width = 0;
        size.height = 0;
    }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        log_ << "background " << colour(bg.color) << at(bg.clip_box) << "\n";
    }
    // Logs each side's width, style and colour in the order top, right, bottom, left, then the
    // box.
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                      const litehtml::position& pos, bool) override {
        log_ << "borders";
        for (const litehtml::border* side :
             {&borders.top, &borders.right, &borders.bottom, &borders.left}) {
            log_ << " " << side->width << "/" << side->style << "/" << colour(side->color);
        }
        log_ << at(pos) << "\n";
    }
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // A click goes into the log, so a tap's record shows which link the release followed.
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override {
        log_ << "click " << url << "\n";
    }
    void set_cursor(const char*) override {}
    void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool,
                  bool) override {}
    void del_clip() override {}
    // The viewport is 320 by 504, matching the width and height in get_media_features.
    void get_client_rect(litehtml::position& client) const override {
        client = litehtml::position(0, 0, 320, 504);
    }
    // Returning null makes the engine create its own element for the tag.
    std::shared_ptr<litehtml::element> create_element(
        const char* tag, const litehtml::string_map&,
        const std::shared_ptr<litehtml::document>& document) override {
        return pageElements_ ? web::PageElements::create(tag, document) : nullptr;
    }
    // Matches the client rect. The device is taller (568) than the view's own height of 504.
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = 320;
        media.height = 504;
        media.device_width = 320;
        media.device_height = 568;
        media.color = 8;
        media.resolution = 192;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "zh";
        culture = "CN";
    }

  private:
    // Writes a colour as rgba with all four channels in 0..255, so colours read and compare as
    // text.
    static std::string colour(const litehtml::web_color& c) {
        std::ostringstream text;
        text << "rgba(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << ","
             << int(c.alpha) << ")";
        return text.str();
    }
    static std::string at(const litehtml::position& p) {
        std::ostringstream text;
        text << " at " << p.x << "," << p.y << " " << p.width << "x" << p.height;
        return text.str();
    }

    bool pageElements_;
    std::ostringstream log_;
};

// A single context with the master style sheet loaded, built on the first call and shared by every
// document in the process from then on.
litehtml::context& masterContext() {
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(web::masterStyleSheet());
        return made;
    }();
    return context;
}

// One page laid out and painted by one kind of elements.
class RecordedPage {
  public:
    // container_ is declared before document_, so it is built before the document uses it and
    // outlives it.
    RecordedPage(const std::string& html, bool pageElements) : container_(pageElements) {
        document_ = litehtml::document::createFromUTF8(html.c_str(), &container_, &masterContext());
    }

    // What a paint of the whole page draws, after laying it out.
    std::string paint() {
        // Lays the page out again at 320 before each paint, so any restyle since the last paint is
        // laid out before drawing. The 5000-high clip takes in the whole page.
        document_->render(320);
        litehtml::position clip(0, 0, 320, 5000);
        document_->draw(0, 0, 0, &clip);
        std::ostringstream size;
        // Puts the page size ahead of the drawing log, so a layout change shows even where the
        // drawing is alike.
        size << "page " << document_->width() << "x" << document_->height() << "\n";
        return size.str() + container_.takeLog();
    }

    // What a press and a release at (x, y) report, and the page as they and the pointer
    // leaving it restyle it.
    std::string tap(int x, int y) {
        // Collects the regions the engine asks to redraw; the full paint after each step makes
        // them unneeded.
        litehtml::position::vector redraw;
        // Hovering first, as a real pointer does, so :hover applies before the press and :active
        // on the press.
        document_->on_mouse_over(x, y, x, y, redraw);
        document_->on_lbutton_down(x, y, x, y, redraw);
        std::string pressed = paint();
        document_->on_lbutton_up(x, y, x, y, redraw);
        std::string released = paint();
        // Clears the hover, so the last paint shows the page once the pointer has left.
        document_->on_mouse_leave(redraw);
        return "pressed\n" + pressed + "released\n" + released + "left\n" + paint();
    }

  private:
    RecordingContainer container_;
    std::shared_ptr<litehtml::document> document_;
};

struct PageCase {
    const char* name;
    const char* html;
    // Whether a tap on the first line's words restyles the page.
    bool restylesOnTap = false;

    friend void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }
};

class ElementStylesTest : public ::testing::TestWithParam<PageCase> {};

// Compares the record from the engine's own elements with the one from PageElements, load by load.
TEST_P(ElementStylesTest, PageElementsPaintAsTheEnginesOwn) {
    // Twice over, so that what the process keeps from the first load serves the second.
    for (int load = 0; load < 2; ++load) {
        RecordedPage engines(GetParam().html, false);
        RecordedPage ours(GetParam().html, true);
        std::string expected = engines.paint();
        // Requires some text in the expected log, so two empty paints cannot pass as equal.
        ASSERT_NE(expected.find("text"), std::string::npos) << expected;
        EXPECT_EQ(ours.paint(), expected) << "load " << load;
    }
}

TEST_P(ElementStylesTest, PageElementsRestyleAsTheEnginesOwnAfterATap) {
    // Both pages are painted before the tap, so each has a layout for the tap's point to land in.
    RecordedPage engines(GetParam().html, false);
    RecordedPage ours(GetParam().html, true);
    std::string untouched = engines.paint();
    ours.paint();
    // On the first line's words.
    std::string expected = engines.tap(30, 45);
    // What tap would return if nothing restyled: the untouched paint three times. A logged click
    // also makes the result differ.
    std::string unchanged =
        "pressed\n" + untouched + "released\n" + untouched + "left\n" + untouched;
    // Checks the case's restylesOnTap flag, so a page meant to react to the tap has to react and
    // the others must not.
    EXPECT_EQ(expected != unchanged, GetParam().restylesOnTap) << expected;
    // The tap on PageElements must restyle, lay out and paint exactly as it does on the engine's
    // elements.
    EXPECT_EQ(ours.tap(30, 45), expected);
}

// Only LinksAndPseudoClasses sets restylesOnTap. Its :hover and :active rules change colour,
// padding and font size.
INSTANTIATE_TEST_SUITE_P(
    Pages, ElementStylesTest,
    ::testing::Values(
        PageCase{"ATableOfCellsWithSharedRules",
                 "<style>body{margin:0;padding:12px;font-size:14px;color:#333}"
                 "table{width:100%;border-collapse:collapse}"
                 "th,td{border:1px solid #e0e0e0;padding:4px;text-align:center}"
                 "td:first-child{white-space:nowrap}.note{color:#999;font-size:12px}</style>"
                 "<h1>计费规则</h1><table><tr><th>车型</th><th>起步价(元)</th></tr>"
                 "<tr><td>经济型</td><td>12</td></tr><tr><td>舒适型 plus</td><td>18</td></tr>"
                 "</table><p class=\"note\">客服电话：400-820-0000</p>"},
        PageCase{"InheritedValuesAndTheInheritKeyword",
                 "<style>div{color:#ff0000;font-size:20px;line-height:30px;text-align:right}"
                 "p{border:2px solid;padding:inherit}.plain{font-size:inherit;color:inherit}"
                 "span{border-color:inherit;border-style:solid;border-width:1px}</style>"
                 "<div style=\"padding:5px\"><p>first <span>inner</span></p>"
                 "<p class=\"plain\" style=\"color:#0000ff\">second <span>blue</span></p></div>"
                 "<p>outside <b>bold <i>italic</i></b></p>"},
        PageCase{"PresentationalAttributes",
                 "<table border=\"1\" cellspacing=\"3\" cellpadding=\"2\" bgcolor=\"#ff0000\">"
                 "<tr align=\"right\" valign=\"top\"><td width=\"50\" bgcolor=\"#00ff00\">a</td>"
                 "<td>b</td><td align=\"center\" height=\"40\">c</td></tr>"
                 "<tr><td>d</td><td>e</td><td>f</td></tr></table>"
                 "<p align=\"right\">right</p><font color=\"#00ff00\" size=\"5\">font</font>"},
        PageCase{"InlineStylesOverSharedRules",
                 "<style>td{color:#0000ff;padding:3px}td.hot{color:#ff0000 !important}</style>"
                 "<table><tr><td>one</td><td class=\"hot\" style=\"color:#00ff00\">two</td>"
                 "<td style=\"padding:9px;color:#00ff00\">three</td><td>four</td></tr></table>"},
        PageCase{"CustomProperties",
                 "<style>.warm{--ink:#ff0000}.cold{--ink:#0000ff}p{color:var(--ink)}</style>"
                 "<div class=\"warm\"><p>warm</p></div><div class=\"cold\"><p>cold</p></div>"},
        PageCase{"LinksAndPseudoClasses",
                 "<style>a{color:#0000ff}a:hover{color:#00ff00}"
                 "a:active{color:#ff0000;padding-left:20px;font-size:30px}"
                 "li:first-child{color:#ff0000}div:hover{color:#00ff00;padding-left:10px}"
                 "div:active{font-size:24px}</style>"
                 "<div><p><a href=\"http://host/next\">a link to tap</a> and text after it</p>"
                 "</div>"
                 "<ul><li>first</li><li>second <a href=\"tel:4008200000\">call</a></li></ul>"
                 "<ol><li>one</li><li>two</li></ol>",
                 true}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

}  // namespace
