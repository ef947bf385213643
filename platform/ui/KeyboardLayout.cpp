#include "ui/KeyboardLayout.h"

#include <cctype>

namespace ui {

namespace {

// The letter rows have ten units; the bottom row splits them between the mode key, the space
// bar and the return key as a phone's keyboard does.
constexpr double kLetterColumns = 10;
constexpr double kRows = 4;
constexpr double kSideKeyWidth = 1.5;
constexpr double kModeKeyWidth = 2.5;
constexpr double kReturnKeyWidth = 2.5;

// Splits ASCII text into one-character strings; the signs page has only ASCII and "¥".
std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string shiftedIf(bool shifted, const std::string& text) {
    std::string result = text;
    if (shifted) {
        for (auto& c : result) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return result;
}

}  // namespace

KeyboardLayout::Page KeyboardLayout::pageFor(KeyboardType type) {
    switch (type) {
        case KeyboardType::NumberPad:
        case KeyboardType::DecimalPad:
        case KeyboardType::PhonePad:
        case KeyboardType::NamePhonePad:
            return Page::NumberPad;
        case KeyboardType::NumbersAndPunctuation:
            return Page::Symbols;
        case KeyboardType::Default:
        case KeyboardType::ASCIICapable:
        case KeyboardType::URL:
        case KeyboardType::EmailAddress:
            return Page::Letters;
    }
    return Page::Letters;
}

KeyboardLayout KeyboardLayout::make(Page page, KeyboardType type, bool shifted) {
    switch (page) {
        case Page::Letters:
            return letters(shifted);
        case Page::Symbols:
            return symbols();
        case Page::NumberPad:
            return numberPad(type);
    }
    return letters(shifted);
}

void KeyboardLayout::add(KeyRole role, const std::string& character, Rect cell) {
    keys_.push_back({role, character, cell});
}

void KeyboardLayout::addRow(const std::string& characters, double row, double left, double width) {
    double x = left;
    for (const auto& character : charactersOf(characters)) {
        add(KeyRole::Character, character, {x, row, width, 1});
        x += width;
    }
}

KeyboardLayout KeyboardLayout::letters(bool shifted) {
    KeyboardLayout layout(Page::Letters, {kLetterColumns, kRows});
    layout.addRow(shiftedIf(shifted, "qwertyuiop"), 0, 0, 1);
    layout.addRow(shiftedIf(shifted, "asdfghjkl"), 1, 0.5, 1);
    layout.add(KeyRole::Shift, {}, {0, 2, kSideKeyWidth, 1});
    layout.addRow(shiftedIf(shifted, "zxcvbnm"), 2, kSideKeyWidth, 1);
    layout.add(KeyRole::Delete, {}, {kLetterColumns - kSideKeyWidth, 2, kSideKeyWidth, 1});
    layout.add(KeyRole::Mode, {}, {0, 3, kModeKeyWidth, 1});
    layout.add(KeyRole::Space, " ",
               {kModeKeyWidth, 3, kLetterColumns - kModeKeyWidth - kReturnKeyWidth, 1});
    layout.add(KeyRole::Return, {}, {kLetterColumns - kReturnKeyWidth, 3, kReturnKeyWidth, 1});
    return layout;
}

KeyboardLayout KeyboardLayout::symbols() {
    KeyboardLayout layout(Page::Symbols, {kLetterColumns, kRows});
    layout.addRow("1234567890", 0, 0, 1);
    layout.addRow("-/:;()¥&@\"", 1, 0, 1);
    // Five wider signs between the side keys, as the phone's second page has them.
    double signWidth = (kLetterColumns - 2 * kSideKeyWidth) / 5;
    layout.addRow(".,?!'", 2, kSideKeyWidth, signWidth);
    layout.add(KeyRole::Delete, {}, {kLetterColumns - kSideKeyWidth, 2, kSideKeyWidth, 1});
    layout.add(KeyRole::Mode, {}, {0, 3, kModeKeyWidth, 1});
    layout.add(KeyRole::Space, " ",
               {kModeKeyWidth, 3, kLetterColumns - kModeKeyWidth - kReturnKeyWidth, 1});
    layout.add(KeyRole::Return, {}, {kLetterColumns - kReturnKeyWidth, 3, kReturnKeyWidth, 1});
    return layout;
}

// Three columns of digits and a column of delete, space and a tall return key; the bottom row
// holds zero, with the decimal point or plus sign to its left when the field asks for one.
KeyboardLayout KeyboardLayout::numberPad(KeyboardType type) {
    KeyboardLayout layout(Page::NumberPad, {4, kRows});
    layout.addRow("123", 0, 0, 1);
    layout.addRow("456", 1, 0, 1);
    layout.addRow("789", 2, 0, 1);
    std::string extra = type == KeyboardType::DecimalPad                                       ? "."
                        : type == KeyboardType::PhonePad || type == KeyboardType::NamePhonePad ? "+"
                                                                                               : "";
    if (extra.empty()) {
        layout.add(KeyRole::Character, "0", {0, 3, 3, 1});
    } else {
        layout.add(KeyRole::Character, extra, {0, 3, 1, 1});
        layout.add(KeyRole::Character, "0", {1, 3, 2, 1});
    }
    layout.add(KeyRole::Delete, {}, {3, 0, 1, 1});
    layout.add(KeyRole::Space, " ", {3, 1, 1, 1});
    layout.add(KeyRole::Return, {}, {3, 2, 1, 2});
    return layout;
}

}  // namespace ui
