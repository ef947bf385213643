#pragma once

#include <litehtml/litehtml.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "web/WebFonts.h"

namespace web {

// What the layout engine asks of its host, answered with the ui library: fonts and widths from
// the current text measurer, painting on the canvas that `draw` is given. One pixel of the page
// is one point; the renderer's scale makes it sharp. Images and imported style sheets are not
// supported: pages bring their style inline and show no pictures. Elements are made by
// PageElements, so that each style rule is parsed once.
//
// Words that follow each other on a line in one font and colour are painted as one piece of
// text: the engine hands them over a word (or a CJK character) at a time, and painting each alone
// would lay out hundreds of texts for one screen. Likewise the borders that follow each other in
// one colour (a table's rules) are filled together.
//
// Text is cut into the pieces a line may break between by LineBreakSplitter, which keeps Chinese
// punctuation with the character it belongs to.
class CanvasContainer final : public litehtml::document_container {
  public:
    // The page's viewport: the view's size in points.
    void setViewport(ui::Size size) { viewport_ = size; }
    void setPageUrl(std::string url) { baseUrl_ = std::move(url); }

    // Paints through `canvas` while `paint` runs; nothing is painted outside such a call.
    template <typename Paint>
    void drawOn(ui::Canvas& canvas, const Paint& paint) {
        canvas_ = &canvas;
        clipDepth_ = 0;
        paint();
        flushPending();
        for (; clipDepth_ > 0; --clipDepth_) {
            canvas.restore();
        }
        canvas_ = nullptr;
    }

    // The page's address, or its <base> where it names one.
    const std::string& baseUrl() const { return baseUrl_; }
    // The page's <title>.
    const std::string& caption() const { return caption_; }
    // The address of the link the last click landed on, resolved against the page's address;
    // taking it forgets it.
    std::optional<std::string> takeClickedUrl();

    // litehtml::document_container
    litehtml::uint_ptr create_font(const char* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const char* src, const char* baseurl, bool redraw_on_ready) override;
    void get_image_size(const char* src, const char* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& draw_pos, bool root) override;
    void set_caption(const char* caption) override;
    void set_base_url(const char* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc,
              const litehtml::element::ptr& el) override;
    void on_anchor_click(const char* url, const litehtml::element::ptr& el) override;
    void set_cursor(const char* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius,
                  bool valid_x, bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(
        const char* tag_name, const litehtml::string_map& attributes,
        const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    void split_text(const char* text, const std::function<void(const char*)>& on_word,
                    const std::function<void(const char*)>& on_space) override;

  private:
    struct PendingText {
        std::string text;
        litehtml::uint_ptr font = 0;
        litehtml::web_color color;
        litehtml::position pos;
    };

    bool joinsPendingText(litehtml::uint_ptr font, litehtml::web_color color,
                          const litehtml::position& pos) const;
    void flushText();
    void paintText(const PendingText& text);
    void fillRule(const ui::Rect& strip, const litehtml::web_color& color);
    void flushRules();
    // Paints the text or the rules still waiting, before anything else is painted.
    void flushPending();

    WebFonts fonts_;
    ui::Canvas* canvas_ = nullptr;
    int clipDepth_ = 0;
    std::optional<PendingText> pending_;
    std::vector<ui::Rect> pendingRules_;
    litehtml::web_color pendingRuleColor_;
    ui::Size viewport_{320, 568};
    std::string baseUrl_;
    std::string caption_;
    std::optional<std::string> clickedUrl_;
};

}  // namespace web
