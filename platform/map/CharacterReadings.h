#pragma once

#include <string>
#include <vector>

namespace mapkit {

// The readings of the characters that place names read more than one way: 地 is "di" in 新天地
// and "de" elsewhere, 行 is "hang" in 银行 and 闵行, 都 is "du" in 首都. The transliterator gives a
// name one reading, often the wrong one for a place; the search accepts any of these. The table
// covers the characters of the places we ship and serve; a character missing from it is read the
// one way the transliterator reads it.
class CharacterReadings {
  public:
    CharacterReadings() = delete;

    // Every reading of a character read more than one way, in toneless lower-case pinyin; empty
    // for a character read one way (or unknown).
    static const std::vector<std::string>& of(char32_t character);
};

}  // namespace mapkit
