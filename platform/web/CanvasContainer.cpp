/*
 * Implements the layout engine's host callbacks on a ui canvas. Text pieces that the engine draws
 * one by one are joined into a pending run while they share font, colour and line, and border
 * strips of one colour are gathered into a batch. The other drawing calls flush both first, so the
 * canvas still paints in the engine's order. Links are resolved against the base URL, and the
 * latest clicked one waits for takeClickedUrl.
 */
#include "web/CanvasContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ui/Application.h"
#include "web/LineBreakSplitter.h"
#include "web/LinkResolution.h"
#include "web/PageElements.h"

namespace web {

namespace {

// Geometry past this many points is a hostile page's, not a layout's; the canvas gets it cut.
constexpr double kFarthest = 1e6;

double bounded(double value) {
    return std::clamp(value, -kFarthest, kFarthest);
}

ui::Rect toRect(const litehtml::position& pos) {
    double x = bounded(pos.x);
    double y = bounded(pos.y);
    // Edges are clamped rather than sizes, and summed in double: x = 999990 with width 100 gives a
    // width of 10, and a right edge left of x gives 0.
    return {x, y, std::max(0.0, bounded(pos.x + static_cast<double>(pos.width)) - x),
            std::max(0.0, bounded(pos.y + static_cast<double>(pos.height)) - y)};
}

ui::Color toColor(const litehtml::web_color& color) {
    return ui::Color::rgb(color.red, color.green, color.blue, color.alpha / 255.0);
}

bool sameColor(const litehtml::web_color& a, const litehtml::web_color& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

bool isDrawn(const litehtml::border& side) {
    return side.width > 0 && side.style != litehtml::border_style_none &&
           side.style != litehtml::border_style_hidden && side.color.alpha > 0;
}

}  // namespace

std::optional<std::string> CanvasContainer::takeClickedUrl() {
    // A moved-from optional still holds a value, so the reset is what makes a second call return
    // nothing until the next click.
    auto url = std::move(clickedUrl_);
    clickedUrl_.reset();
    return url;
}

litehtml::uint_ptr CanvasContainer::create_font(const char*, int size, int weight,
                                                litehtml::font_style, unsigned int decoration,
                                                litehtml::font_metrics* fm) {
    // The family name and italic style are not used; size, weight and the underline and
    // line-through bits pick the font.
    auto handle = fonts_.create(size, weight, decoration & litehtml::font_decoration_underline,
                                decoration & litehtml::font_decoration_linethrough);
    const WebFonts::Entry& font = *fonts_.entry(handle);
    if (fm) {
        // Ascent, descent and height round up so a line never comes out shorter than the font; the
        // x-height rounds to the nearest value.
        fm->ascent = static_cast<int>(std::ceil(font.measures->metrics.ascent));
        fm->descent = static_cast<int>(std::ceil(font.measures->metrics.descent));
        fm->height = static_cast<int>(std::ceil(font.measures->metrics.lineHeight));
        fm->x_height = static_cast<int>(std::round(font.measures->metrics.xHeight));
        // Spaces paint nothing unless a line runs through them.
        fm->draw_spaces = font.underline || font.lineThrough;
    }
    return handle;
}

void CanvasContainer::delete_font(litehtml::uint_ptr) {
    // Fonts live as long as the page; the engine asks for few of them.
}

int CanvasContainer::text_width(const char* text, litehtml::uint_ptr font) {
    return text ? fonts_.width(text, font) : 0;
}

bool CanvasContainer::joinsPendingText(litehtml::uint_ptr font, litehtml::web_color color,
                                       const litehtml::position& pos) const {
    // A new piece joins the run only on the same line box (same top and height) and with the same
    // font and colour.
    if (!pending_ || pending_->font != font || pending_->pos.y != pos.y ||
        pending_->pos.height != pos.height || !sameColor(pending_->color, color)) {
        return false;
    }
    const WebFonts::Entry* entry = fonts_.entry(font);
    int gap = pos.x - pending_->pos.right();
    // The gap may run from -1 to one space plus 1: with the run ending at x = 100 and a space 4
    // wide, a piece at 104 joins and one at 106 starts a new run.
    return entry && gap >= -1 && gap <= entry->measures->spaceWidth + 1;
}

void CanvasContainer::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
                                litehtml::web_color color, const litehtml::position& pos) {
    if (!canvas_ || !text || !*text) {
        return;
    }
    // Borders gathered before this text paint first, keeping the engine's order.
    flushRules();
    if (joinsPendingText(font, color, pos)) {
        const WebFonts::Entry* entry = fonts_.entry(font);
        // A space goes in only for a gap wider than half a space: a gap of 4 with a space 4 wide
        // adds one, while a gap of 1 adds none.
        if (pos.x - pending_->pos.right() > entry->measures->spaceWidth / 2) {
            pending_->text += ' ';
        }
        pending_->text += text;
        pending_->pos.width = pos.right() - pending_->pos.x;
        return;
    }
    flushText();
    pending_ = PendingText{text, font, color, pos};
}

// draw_text flushes rules and draw_borders flushes text, so only one kind is ever pending and this
// order changes no drawing order.
void CanvasContainer::flushPending() {
    flushText();
    flushRules();
}

void CanvasContainer::flushText() {
    if (pending_) {
        paintText(*pending_);
        pending_.reset();
    }
}

void CanvasContainer::paintText(const PendingText& text) {
    const WebFonts::Entry* font = fonts_.entry(text.font);
    if (!font) {
        return;
    }
    ui::TextStyle style;
    style.font = font->font;
    style.color = toColor(text.color);
    style.lineBreak = ui::LineBreakMode::Clip;
    ui::Rect box = toRect(text.pos);
    // The painter's own measure of the joined words may run a little past the engine's sum.
    box.size.width += font->font.pointSize;
    canvas_->drawText(text.text, box, style);
    // The text sits centred in its box by line height, so the baseline is that offset plus the
    // ascent: a box at y 10 and 24 high, with line height 20 and ascent 16, gives 28.
    double baseline = box.y() + (box.height() - font->measures->metrics.lineHeight) / 2 +
                      font->measures->metrics.ascent;
    // A 28-point font gets a 2-point line; anything under 14 points gets 1.
    double lineWidth = std::max(1.0, font->font.pointSize / 14);
    // The lines span the engine's width, not the widened text box.
    ui::Rect line = toRect(text.pos);
    if (font->underline) {
        canvas_->drawLine({line.x(), baseline + lineWidth}, {line.maxX(), baseline + lineWidth},
                          style.color, lineWidth);
    }
    if (font->lineThrough) {
        double middle = baseline - font->measures->metrics.xHeight / 2;
        canvas_->drawLine({line.x(), middle}, {line.maxX(), middle}, style.color, lineWidth);
    }
}

int CanvasContainer::pt_to_px(int pt) const {
    // 72 pt gives 96 px; 10 pt gives 13.
    return static_cast<int>(std::lround(pt * 96.0 / 72.0));
}

int CanvasContainer::get_default_font_size() const {
    return 16;
}

const char* CanvasContainer::get_default_font_name() const {
    return "sans-serif";
}

void CanvasContainer::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    if (!canvas_) {
        return;
    }
    flushPending();
    ui::Rect box = toRect(marker.pos);
    ui::Color color = toColor(marker.color);
    switch (marker.marker_type) {
        // A circle is a 1-wide stroked rect rounded by half its width, which draws a ring; every
        // type but circle and square gets a filled ellipse.
        case litehtml::list_style_type_circle:
            canvas_->strokeRect(box, color, 1, box.width() / 2);
            break;
        case litehtml::list_style_type_square:
            canvas_->fillRect(box, color);
            break;
        default:
            canvas_->fillEllipse(box, color);
    }
}

void CanvasContainer::load_image(const char*, const char*, bool) {}

// Images are never loaded, and every image measures 0 by 0.
void CanvasContainer::get_image_size(const char*, const char*, litehtml::size& sz) {
    sz.width = 0;
    sz.height = 0;
}

void CanvasContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
    // Transparent backgrounds return before flushing, so they do not break a pending run or batch.
    if (!canvas_ || bg.color.alpha == 0) {
        return;
    }
    flushPending();
    // Only the top-left radius is passed, as the box's one radius; a negative radius becomes 0.
    canvas_->fillRect(toRect(bg.clip_box), toColor(bg.color),
                      std::max(0, bg.border_radius.top_left_x));
}

void CanvasContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                                   const litehtml::position& draw_pos, bool) {
    if (!canvas_) {
        return;
    }
    // Only text is flushed, so strips of one colour from several elements' borders keep batching.
    flushText();
    // Every style is drawn solid: the pages use thin rules, where the difference does not show.
    ui::Rect box = toRect(draw_pos);
    auto side = [&](const litehtml::border& border, ui::Rect strip) {
        if (isDrawn(border)) {
            fillRule(strip, border.color);
        }
    };
    // Each strip lies inside the box along its edge: a box (0, 0, 100, 50) with a 2-wide bottom
    // gives the strip (0, 48, 100, 2).
    side(borders.top, {box.x(), box.y(), box.width(), bounded(borders.top.width)});
    side(borders.bottom, {box.x(), box.maxY() - bounded(borders.bottom.width), box.width(),
                          bounded(borders.bottom.width)});
    side(borders.left, {box.x(), box.y(), bounded(borders.left.width), box.height()});
    side(borders.right, {box.maxX() - bounded(borders.right.width), box.y(),
                         bounded(borders.right.width), box.height()});
}

void CanvasContainer::fillRule(const ui::Rect& strip, const litehtml::web_color& color) {
    // A colour change paints the batch so far, so each run of one colour takes one fillRects call.
    if (!pendingRules_.empty() && !sameColor(pendingRuleColor_, color)) {
        flushRules();
    }
    pendingRuleColor_ = color;
    pendingRules_.push_back(strip);
}

void CanvasContainer::flushRules() {
    if (!pendingRules_.empty()) {
        canvas_->fillRects(pendingRules_, toColor(pendingRuleColor_));
        pendingRules_.clear();
    }
}

void CanvasContainer::set_caption(const char* caption) {
    caption_ = caption ? caption : "";
}

void CanvasContainer::set_base_url(const char* base_url) {
    if (base_url && *base_url) {
        // Each base resolves against the one before, so a relative base builds on it; a null or
        // empty base is ignored.
        baseUrl_ = resolveLink(baseUrl_, base_url);
    }
}

void CanvasContainer::link(const std::shared_ptr<litehtml::document>&,
                           const litehtml::element::ptr&) {}

void CanvasContainer::on_anchor_click(const char* url, const litehtml::element::ptr&) {
    if (url && *url) {
        clickedUrl_ = resolveLink(baseUrl_, url);
    }
}

void CanvasContainer::set_cursor(const char*) {}

void CanvasContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    // Letters outside ASCII have no case in the pages' languages worth a table here.
    auto change = [&](int (*transform)(int)) {
        // Only bytes below 0x80 change case, so UTF-8 sequences pass through unbroken.
        std::transform(text.begin(), text.end(), text.begin(), [&](char c) {
            return static_cast<unsigned char>(c) < 0x80 ? static_cast<char>(transform(c)) : c;
        });
    };
    if (tt == litehtml::text_transform_uppercase) {
        change(std::toupper);
    } else if (tt == litehtml::text_transform_lowercase) {
        change(std::tolower);
    } else if (tt == litehtml::text_transform_capitalize && !text.empty() &&
               static_cast<unsigned char>(text[0]) < 0x80) {
        text[0] = static_cast<char>(std::toupper(text[0]));
    }
}

void CanvasContainer::import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) {
}

void CanvasContainer::set_clip(const litehtml::position& pos,
                               const litehtml::border_radiuses& radius, bool, bool) {
    if (!canvas_) {
        return;
    }
    flushPending();
    // The depth count lets del_clip restore only what set_clip saved.
    canvas_->save();
    canvas_->clip(toRect(pos), std::max(0, radius.top_left_x));
    ++clipDepth_;
}

void CanvasContainer::del_clip() {
    if (!canvas_ || clipDepth_ == 0) {
        return;
    }
    flushPending();
    canvas_->restore();
    --clipDepth_;
}

void CanvasContainer::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, static_cast<int>(viewport_.width),
                                static_cast<int>(viewport_.height));
}

std::shared_ptr<litehtml::element> CanvasContainer::create_element(
    const char* tag_name, const litehtml::string_map&,
    const std::shared_ptr<litehtml::document>& doc) {
    return PageElements::create(tag_name, doc);
}

void CanvasContainer::get_media_features(litehtml::media_features& media) const {
    // Width and height describe the viewport and the device sizes describe the main screen; colour
    // and resolution are fixed values.
    ui::Size screen = ui::Application::shared().mainScreenBounds().size;
    media.type = litehtml::media_type_screen;
    media.width = static_cast<int>(viewport_.width);
    media.height = static_cast<int>(viewport_.height);
    media.device_width = static_cast<int>(screen.width);
    media.device_height = static_cast<int>(screen.height);
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 192;
}

void CanvasContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "zh";
    culture = "CN";
}

void CanvasContainer::split_text(const char* text, const std::function<void(const char*)>& on_word,
                                 const std::function<void(const char*)>& on_space) {
    if (!text) {
        return;
    }
    // The engine takes each piece as a C string.
    std::string piece;
    auto handTo = [&piece](const std::function<void(const char*)>& take) {
        return [&piece, &take](std::string_view part) {
            piece.assign(part);
            take(piece.c_str());
        };
    };
    LineBreakSplitter::split(text, handTo(on_word), handTo(on_space));
}

}  // namespace web
