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

std::shared_ptr<WebFonts::Measures> WebFonts::measuresOf(const ui::Font& font) {
    // Keyed by size and weight; sizes are whole pixels, so there are few of them.
    static std::unordered_map<int, std::shared_ptr<Measures>> known;
    static const ui::TextMeasurer* measurer = nullptr;
    if (measurer != &ui::TextMeasurer::current()) {
        // Measures belong to the measurer that took them; pages still open keep theirs.
        known.clear();
        measurer = &ui::TextMeasurer::current();
    }
    auto& measures = known[static_cast<int>(font.pointSize) * 2 + (font.bold ? 1 : 0)];
    if (!measures) {
        measures = std::make_shared<Measures>();
        measures->metrics = measurer->metrics(font);
        // A space alone measures as nothing; the difference between two words with and without
        // one is its width.
        measures->spaceWidth = measuredWidth("x x", font) - measuredWidth("xx", font);
    }
    return measures;
}

std::uintptr_t WebFonts::create(int size, int weight, bool underline, bool lineThrough) {
    auto entry = std::make_unique<Entry>();
    entry->font = {static_cast<double>(std::clamp(size, kSmallestSize, kLargestSize)),
                   weight >= 600};
    entry->underline = underline;
    entry->lineThrough = lineThrough;
    entry->measures = measuresOf(entry->font);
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
    const Entry& font = *entries_[handle - 1];
    auto& widths = font.measures->widths;
    auto known = widths.find(text);
    if (known != widths.end()) {
        return known->second;
    }
    bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
    int width = blank ? font.measures->spaceWidth * static_cast<int>(text.size())
                      : measuredWidth(text, font.font);
    if (widths.size() >= kMaxKeptWidths) {
        widths.clear();
    }
    widths.emplace(text, width);
    return width;
}

}  // namespace web
