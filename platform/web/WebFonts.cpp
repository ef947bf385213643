#include "web/WebFonts.h"

#include <algorithm>
#include <cmath>

namespace web {

namespace {

int measuredWidth(const std::string& text, const ui::Font& font) {
    ui::TextStyle style;
    style.font = font;
    style.lineBreak = ui::LineBreakMode::Clip;
    return static_cast<int>(std::ceil(ui::TextMeasurer::current().measure(text, style, 0).width));
}

}  // namespace

std::uintptr_t WebFonts::create(int size, int weight, bool underline, bool lineThrough) {
    auto entry = std::make_unique<Entry>();
    entry->font = {static_cast<double>(std::clamp(size, kSmallestSize, kLargestSize)),
                   weight >= 600};
    entry->underline = underline;
    entry->lineThrough = lineThrough;
    entry->metrics = ui::TextMeasurer::current().metrics(entry->font);
    // A space alone measures as nothing; the difference between two words with and without one
    // is its width.
    entry->spaceWidth = measuredWidth("x x", entry->font) - measuredWidth("xx", entry->font);
    entries_.push_back(std::move(entry));
    return entries_.size();
}

const WebFonts::Entry* WebFonts::entry(std::uintptr_t handle) const {
    if (handle == 0 || handle > entries_.size()) {
        return nullptr;
    }
    return entries_[handle - 1].get();
}

int WebFonts::width(const std::string& text, std::uintptr_t handle) {
    if (handle == 0 || handle > entries_.size()) {
        return 0;
    }
    Entry& font = *entries_[handle - 1];
    auto known = font.widths.find(text);
    if (known != font.widths.end()) {
        return known->second;
    }
    bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
    int width =
        blank ? font.spaceWidth * static_cast<int>(text.size()) : measuredWidth(text, font.font);
    font.widths.emplace(text, width);
    return width;
}

}  // namespace web
