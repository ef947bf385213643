#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <pango/pangocairo.h>

#include "foundation/LeakCheck.h"

#if defined(ONDREL_ADDRESS_SANITIZER)
// Fontconfig keeps a configuration it allocates once per process and never frees; that is not a
// leak of ours, and without this every sanitized program that lays out text would fail at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace render {

namespace {

// The one Pango context of the process. Metrics are unhinted and glyph positions are not rounded
// to device pixels, so layouts do not depend on the scale they are painted at.
PangoContext* sharedContext() {
    static const GObjectPtr<PangoFontMap> fontMap(pango_cairo_font_map_new());
    static const GObjectPtr<PangoContext> context = [] {
        GObjectPtr<PangoContext> made(pango_font_map_create_context(fontMap.get()));
        std::unique_ptr<cairo_font_options_t, CDeleter<cairo_font_options_destroy>> options(
            cairo_font_options_create());
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made.get(), options.get());
        pango_context_set_round_glyph_positions(made.get(), FALSE);
        return made;
    }();
    return context.get();
}

constexpr double kSmallestFont = 1;

using FontDescriptionPtr =
    std::unique_ptr<PangoFontDescription, CDeleter<pango_font_description_free>>;
using LayoutIterPtr = std::unique_ptr<PangoLayoutIter, CDeleter<pango_layout_iter_free>>;

FontDescriptionPtr makeFontDescription(const ui::Font& font) {
    FontDescriptionPtr description(pango_font_description_from_string(TextLayout::kFontFamilies));
    // Absolute sizes are in user-space units, which are points here, whatever the DPI. A size
    // that is not a positive number falls back to the smallest legible one instead of upsetting
    // Pango.
    double size =
        std::isfinite(font.pointSize) && font.pointSize > 0 ? font.pointSize : kSmallestFont;
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(),
                                      font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return description;
}

PangoEllipsizeMode ellipsizeMode(ui::LineBreakMode mode) {
    switch (mode) {
        case ui::LineBreakMode::TruncateHead:
            return PANGO_ELLIPSIZE_START;
        case ui::LineBreakMode::TruncateMiddle:
            return PANGO_ELLIPSIZE_MIDDLE;
        case ui::LineBreakMode::TruncateTail:
            return PANGO_ELLIPSIZE_END;
        default:
            return PANGO_ELLIPSIZE_NONE;
    }
}

PangoAlignment pangoAlignment(ui::TextAlignment alignment) {
    switch (alignment) {
        case ui::TextAlignment::Center:
            return PANGO_ALIGN_CENTER;
        case ui::TextAlignment::Right:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}

int toPango(double points) {
    return static_cast<int>(std::lround(points * PANGO_SCALE));
}

guint16 toPangoComponent(double component) {
    return static_cast<guint16>(std::lround(std::clamp(component, 0.0, 1.0) * 65535));
}

// The byte offset in valid UTF-8 `text` of the character that `units` UTF-16 units start, or the
// text's length when it is shorter.
guint byteOffsetOfUtf16(const char* text, std::size_t units) {
    const char* p = text;
    std::size_t counted = 0;
    while (*p && counted < units) {
        counted += g_utf8_get_char(p) > 0xFFFF ? 2 : 1;
        p = g_utf8_next_char(p);
    }
    return static_cast<guint>(p - text);
}

// Colour runs as Pango attributes over the text, which then paint in their own colours while the
// rest keeps the colour the painter sets.
void applyColorRuns(PangoLayout* layout, const std::vector<ui::ColorRun>& runs) {
    if (runs.empty()) {
        return;
    }
    const char* text = pango_layout_get_text(layout);
    std::unique_ptr<PangoAttrList, CDeleter<pango_attr_list_unref>> list(pango_attr_list_new());
    for (const auto& run : runs) {
        guint start = byteOffsetOfUtf16(text, run.range.location);
        guint end = byteOffsetOfUtf16(text, run.range.end());
        if (start >= end) {
            continue;
        }
        const ui::Color& c = run.color;
        for (PangoAttribute* attribute :
             {pango_attr_foreground_new(toPangoComponent(c.red), toPangoComponent(c.green),
                                        toPangoComponent(c.blue)),
              pango_attr_foreground_alpha_new(std::max<guint16>(1, toPangoComponent(c.alpha)))}) {
            attribute->start_index = start;
            attribute->end_index = end;
            pango_attr_list_insert(list.get(), attribute);
        }
    }
    pango_layout_set_attributes(layout, list.get());
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const ui::TextStyle& style, double width,
                       double height)
    : layout_(pango_layout_new(sharedContext())), style_(style), empty_(text.empty()) {
    pango_layout_set_font_description(layout_.get(), makeFontDescription(style.font).get());
    // Pango refuses invalid UTF-8 outright; a server text with a broken byte still shows the rest.
    GCharPtr valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    applyColorRuns(layout_.get(), style.colorRuns);
    configureBreaking(width, height);
    limitLines();
}

void TextLayout::configureBreaking(double width, double height) {
    PangoEllipsizeMode ellipsize =
        width > 0 ? ellipsizeMode(style_.lineBreak) : PANGO_ELLIPSIZE_NONE;
    bool singleLine = style_.numberOfLines == 1;
    // A single line never wraps: it is shortened with an ellipsis or clipped by the box.
    widthIsSet_ = width > 0 && (!singleLine || ellipsize != PANGO_ELLIPSIZE_NONE);
    if (!widthIsSet_) {
        return;
    }
    pango_layout_set_width(layout_.get(), toPango(width));
    pango_layout_set_alignment(layout_.get(), pangoAlignment(style_.alignment));
    pango_layout_set_wrap(layout_.get(), style_.lineBreak == ui::LineBreakMode::CharWrap
                                             ? PANGO_WRAP_CHAR
                                             : PANGO_WRAP_WORD_CHAR);
    pango_layout_set_ellipsize(layout_.get(), ellipsize);
    if (ellipsize == PANGO_ELLIPSIZE_NONE) {
        return;
    }
    if (style_.numberOfLines > 0) {
        // A negative height is a number of lines: the last one allowed ends in the ellipsis.
        pango_layout_set_height(layout_.get(), -style_.numberOfLines);
    } else if (height > 0) {
        // Text taller than its box ends in an ellipsis on the last line that fits.
        pango_layout_set_height(layout_.get(), toPango(height));
    } else {
        // Lines without limit and no height to fit (a measurement): the text takes every line
        // it needs, where Pango would otherwise shorten it to its first.
        pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_NONE);
    }
}

void TextLayout::limitLines() {
    // Pango limits lines per paragraph; what it could not shorten (several paragraphs, clipping
    // and wrapping modes) is cut off below the last allowed line.
    int allowed = style_.numberOfLines;
    if (allowed > 0 && pango_layout_get_line_count(layout_.get()) > allowed) {
        visibleHeight_ = linesHeight(allowed);
    }
}

double TextLayout::linesHeight(int lines) const {
    LayoutIterPtr iter(pango_layout_get_iter(layout_.get()));
    int bottom = 0;
    int index = 0;
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
        bottom = logical.y + logical.height;
    } while (++index < lines && pango_layout_iter_next_line(iter.get()));
    return static_cast<double>(bottom) / PANGO_SCALE;
}

PangoRectangle TextLayout::logicalExtents() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_.get(), nullptr, &logical);
    return logical;
}

ui::FontMetrics TextLayout::metrics(const ui::Font& font) {
    using MetricsPtr = std::unique_ptr<PangoFontMetrics, CDeleter<pango_font_metrics_unref>>;
    MetricsPtr measured(
        pango_context_get_metrics(sharedContext(), makeFontDescription(font).get(), nullptr));
    auto points = [](int units) { return static_cast<double>(units) / PANGO_SCALE; };
    ui::FontMetrics result;
    result.ascent = points(pango_font_metrics_get_ascent(measured.get()));
    result.descent = points(pango_font_metrics_get_descent(measured.get()));
    // The height Pango gives a line of this font: what a one-line layout measures.
    TextLayout line("x", ui::TextStyle{font}, 0);
    result.lineHeight = points(line.logicalExtents().height);
    PangoRectangle ink;
    pango_layout_get_extents(line.layout_.get(), &ink, nullptr);
    result.xHeight = points(ink.height);
    return result;
}

ui::Size TextLayout::size() const {
    if (empty_) {
        return {};
    }
    PangoRectangle logical = logicalExtents();
    double height =
        visibleHeight_ > 0 ? visibleHeight_ : static_cast<double>(logical.height) / PANGO_SCALE;
    return {std::ceil(static_cast<double>(logical.width) / PANGO_SCALE), std::ceil(height)};
}

ui::Rect TextLayout::caretAfterText() const {
    // The layout holds the text made valid, so its own length is the end to ask about.
    auto end = static_cast<int>(std::strlen(pango_layout_get_text(layout_.get())));
    PangoRectangle position;
    pango_layout_index_to_pos(layout_.get(), end, &position);
    auto points = [](int units) { return static_cast<double>(units) / PANGO_SCALE; };
    return {points(position.x), points(position.y), 0, points(position.height)};
}

int TextLayout::lineCount() const {
    if (empty_) {
        return 0;
    }
    int count = pango_layout_get_line_count(layout_.get());
    return style_.numberOfLines > 0 ? std::min(count, style_.numberOfLines) : count;
}

double TextLayout::horizontalOffset(double boxWidth) const {
    // With a width set Pango aligns each line itself.
    if (widthIsSet_) {
        return 0;
    }
    double free = boxWidth - static_cast<double>(logicalExtents().width) / PANGO_SCALE;
    switch (style_.alignment) {
        case ui::TextAlignment::Center:
            return free / 2;
        case ui::TextAlignment::Right:
            return free;
        default:
            return 0;
    }
}

void TextLayout::paintHalo(cairo_t* cr, ui::Point origin, double alpha) const {
    // The glyphs shown again in the halo's colour around their place, on two rings of eight, fill
    // the band a stroke of the halo's width along their outlines would. Glyphs come from the font
    // cache, so this costs a fraction of stroking the outlines of Chinese characters, which are
    // made of many curves. Painted whole, then laid on at the halo's alpha, so the copies do not
    // darken where they overlap.
    constexpr int kDirections = 8;
    const ui::Color& halo = style_.haloColor;
    // Colour runs would paint their copies in their own colours; they only colour the glyphs, so
    // the halo is shown without them.
    PangoAttrList* runs = pango_layout_get_attributes(layout_.get());
    if (runs != nullptr) {
        pango_attr_list_ref(runs);
        pango_layout_set_attributes(layout_.get(), nullptr);
    }
    cairo_push_group(cr);
    cairo_set_source_rgb(cr, halo.red, halo.green, halo.blue);
    for (double radius : {style_.haloWidth, style_.haloWidth / 2}) {
        for (int i = 0; i < kDirections; ++i) {
            const double angle = 2 * M_PI * i / kDirections;
            cairo_move_to(cr, origin.x + radius * std::cos(angle),
                          origin.y + radius * std::sin(angle));
            pango_cairo_show_layout(cr, layout_.get());
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, halo.alpha * alpha);
    if (runs != nullptr) {
        pango_layout_set_attributes(layout_.get(), runs);
        pango_attr_list_unref(runs);
    }
}

void TextLayout::paint(cairo_t* cr, const ui::Rect& box, const ui::Color& color) const {
    if (empty_ || (color.isClear() && style_.colorRuns.empty())) {
        return;
    }
    PangoRectangle logical = logicalExtents();
    double height =
        visibleHeight_ > 0 ? visibleHeight_ : static_cast<double>(logical.height) / PANGO_SCALE;
    double top = box.y() + (box.height() - height) / 2;
    cairo_save(cr);
    if (visibleHeight_ > 0 || !widthIsSet_) {
        // Clipped text stops at the box's sides; vertically the shown lines keep their full
        // height, even in a box a little too low for them.
        cairo_rectangle(cr, box.x(), top, box.width(), height);
        cairo_clip(cr);
    }
    const ui::Point origin{box.x() + horizontalOffset(box.width()), top};
    if (style_.haloWidth > 0 && !style_.haloColor.isClear()) {
        paintHalo(cr, origin, color.alpha);
    }
    cairo_move_to(cr, origin.x, origin.y);
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
    pango_cairo_show_layout(cr, layout_.get());
    cairo_restore(cr);
}

}  // namespace render
