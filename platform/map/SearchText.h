#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "map/Pinyin.h"

namespace mapkit {

// The text forms the place search compares: a name as typed or as written in the data is folded
// to one form, and Chinese names get their pinyin, so a person without a Chinese input method
// finds "上海浦东国际机场" by typing "pudong" or "pdjc".
class SearchText {
  public:
    SearchText() = delete;

    // Unicode compatibility forms folded and case folded, whitespace and punctuation removed:
    // "ＡＢＣ　虹桥" and "abc 虹桥" both become "abc虹桥".
    static std::string normalize(std::string_view text);

    // The pinyin of a (normalised) name, read with the reading rules for names, with every
    // reading of its characters read more than one way. The transliterator is made once per
    // process, when first needed; thread-safe.
    static Pinyin pinyinOf(std::string_view name);
    // The pinyin of a (normalised) name whose usual reading is given as `syllablesOf` spells it,
    // with every reading of its characters read more than one way. When the reading does not
    // follow the name syllable by syllable, it is taken as it is.
    static Pinyin pinyinOf(std::string_view name, std::string_view syllables);
    // The transliterator's reading of a name: lower-case syllables separated by spaces
    // ("shang hai pu dong guo ji ji chang"). The map files carry it, so that loading them
    // transliterates nothing; empty when no transliterator can be made.
    static std::string syllablesOf(std::string_view name);
    // The pinyin of a reading as `syllablesOf` gives it, that reading only.
    static Pinyin pinyinFromSyllables(std::string_view syllables);

    // Whether the text is plain ASCII letters and digits (a pinyin keyword).
    static bool isLatin(std::string_view text);
};

}  // namespace mapkit
