#pragma once

#include <string>
#include <vector>

#include "ui/Geometry.h"
#include "ui/TextInputTraits.h"

namespace ui {

// What a key of the on-screen keyboard does.
enum class KeyRole { Character, Delete, Space, Return, Shift, Mode };

// One key: its role, the text it types (characters only), and its place in the layout's grid of
// unit cells (a letter key is one unit wide and one row high).
struct KeyDefinition {
    KeyRole role = KeyRole::Character;
    std::string character;
    Rect cell;
};

// Where the keys of one page of the keyboard lie: the letters, the digits and signs reached with
// the mode key, or the number pad that number and phone fields get.
class KeyboardLayout {
  public:
    enum class Page { Letters, Symbols, NumberPad };

    // The page a text input asks for with its keyboard type, before any mode key is pressed.
    static Page pageFor(KeyboardType type);
    // The keys of `page`; letters are capitals while `shifted`. The pad of a decimal field has a
    // decimal point, that of a phone field a plus sign.
    static KeyboardLayout make(Page page, KeyboardType type, bool shifted);

    Page page() const { return page_; }
    const std::vector<KeyDefinition>& keys() const { return keys_; }
    // The grid the cells are measured in: columns by rows.
    Size gridSize() const { return grid_; }

  private:
    KeyboardLayout(Page page, Size grid) : page_(page), grid_(grid) {}
    void addRow(const std::string& characters, double row, double left, double width);
    void add(KeyRole role, const std::string& character, Rect cell);
    static KeyboardLayout letters(bool shifted);
    static KeyboardLayout symbols();
    static KeyboardLayout numberPad(KeyboardType type);

    Page page_;
    Size grid_;
    std::vector<KeyDefinition> keys_;
};

}  // namespace ui
