/*
 * Walks a laid-out document depth first, in document order. It adds a run for each link with an
 * href and for each block-like element whose visible children are all inline or line breaks.
 * Children are visited after their parent, so a paragraph's run comes before the runs of the links
 * inside it, and a link's children are still visited.
 */
#include "web/TextRunCollector.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace web {

namespace {

bool isBlockLike(litehtml::style_display display) {
    switch (display) {
        case litehtml::display_block:
        case litehtml::display_list_item:
        case litehtml::display_table_cell:
        case litehtml::display_table_caption:
        case litehtml::display_inline_block:
            return true;
        default:
            return false;
    }
}

bool isInline(const litehtml::element& element) {
    auto display = element.get_display();
    return display == litehtml::display_inline || display == litehtml::display_inline_text;
}

// A line break is laid out as a block of its own, yet it belongs to the text around it.
bool holdsOnlyInlineContent(const litehtml::element& element) {
    // Hidden children are ignored, so a block holding inline text and a hidden div still counts as
    // text.
    for (std::size_t i = 0; i < element.get_children_count(); ++i) {
        auto child = element.get_child(static_cast<int>(i));
        if (child->get_display() != litehtml::display_none && !isInline(*child) &&
            !child->is_break()) {
            return false;
        }
    }
    return true;
}

// The element's text with each line break read as a space.
void appendText(litehtml::element& element, litehtml::tstring& raw) {
    if (element.is_break()) {
        raw += ' ';
    } else if (element.get_children_count() == 0) {
        element.get_text(raw);
    } else {
        for (std::size_t i = 0; i < element.get_children_count(); ++i) {
            appendText(*element.get_child(static_cast<int>(i)), raw);
        }
    }
}

// The element's text as it reads: white space collapsed to single spaces, none at the ends.
std::string readableText(litehtml::element& element) {
    litehtml::tstring raw;
    appendText(element, raw);
    std::string text;
    bool space = false;
    // Leading space is dropped because space is set only after some text. Trailing space is
    // dropped because a pending space is written only before a character: "  Hi\n there " reads
    // "Hi there".
    for (char c : raw) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !text.empty();
            continue;
        }
        if (space) {
            text += ' ';
            space = false;
        }
        text += c;
    }
    return text;
}

ui::Rect toRect(const litehtml::position& pos) {
    return {static_cast<double>(pos.x), static_cast<double>(pos.y), static_cast<double>(pos.width),
            static_cast<double>(pos.height)};
}

}  // namespace

std::vector<PageTextRun> TextRunCollector::collect(litehtml::document& document) {
    std::vector<PageTextRun> runs;
    // A document with no root gives no runs.
    if (auto root = document.root()) {
        TextRunCollector(runs).visit(root);
    }
    return runs;
}

void TextRunCollector::visit(const std::shared_ptr<litehtml::element>& element) {
    // A hidden element and its whole subtree give no runs.
    if (element->get_display() == litehtml::display_none) {
        return;
    }
    const char* tag = element->get_tagName();
    // An anchor without an href is read as any other element.
    if (tag && std::strcmp(tag, "a") == 0 && element->get_attr("href")) {
        addLink(element);
    } else if (isBlockLike(element->get_display()) && element->get_children_count() > 0 &&
               holdsOnlyInlineContent(*element)) {
        std::string text = readableText(*element);
        if (!text.empty()) {
            runs_.push_back({text, toRect(element->get_placement()), {}});
        }
    }
    for (std::size_t i = 0; i < element->get_children_count(); ++i) {
        visit(element->get_child(static_cast<int>(i)));
    }
}

void TextRunCollector::addLink(const std::shared_ptr<litehtml::element>& element) {
    std::string text = readableText(*element);
    litehtml::position::vector boxes;
    element->get_inline_boxes(boxes);
    // Only the first inline box gives the frame, so a link broken across lines is framed by the
    // piece on its first line.
    if (text.empty() || boxes.empty()) {
        return;
    }
    // The boxes of an inline element are placed in the block that holds its line.
    litehtml::position box = boxes.front();
    auto block = element->parent();
    // The boxes are offset by the placement of the nearest block-like ancestor; without one, the
    // box is used as it stands.
    while (block && !isBlockLike(block->get_display())) {
        block = block->parent();
    }
    if (block) {
        litehtml::position origin = block->get_placement();
        box.x += origin.x;
        box.y += origin.y;
    }
    runs_.push_back({text, toRect(box), element->get_attr("href")});
}

}  // namespace web
