#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mapkit {

// The pinyin of a name as the place search reads it: its syllables in their usual reading, spelt
// whole and by their initials, and the other readings of the characters read more than one way,
// so that "xintiandi" and "xintiande" both find 新天地.
struct Pinyin {
    std::string full;      // "shanghaipudongguojijichang"
    std::string initials;  // "shpdgjjc"
    // Where each syllable starts in `full`, so a keyword can match from any syllable.
    std::vector<std::size_t> syllableStarts;

    struct OtherReading {
        std::size_t syllable = 0;
        std::string spelling;
    };
    using OtherReadings = std::vector<OtherReading>;
    // Other spellings of single syllables, in syllable order: "di" for the "de" of 新天地.
    OtherReadings otherReadings;

    // The usual spelling of a syllable, as `full` holds it.
    std::string_view spelling(std::size_t syllable) const;

    // Whether a keyword spells the name from the start of one of its syllables on, each syllable
    // in any of its readings; it may end inside a syllable ("pudongj").
    bool spelledFromASyllable(std::string_view keyword) const;
    // Whether a keyword is a run of the syllables' initials, each syllable in any of its readings.
    bool holdsInitials(std::string_view keyword) const;

    // Texts that hold every letter, and every pair of adjacent letters, that only the other
    // readings spell, in full and by initials: with `full` and `initials`, what a letter index
    // needs to find the name under any reading.
    std::vector<std::string> otherSpellings() const;

  private:
    template <typename Visit>
    bool anySpelling(std::size_t syllable, OtherReadings::const_iterator others,
                     Visit&& visit) const;
    template <typename Visit>
    bool anySpelling(std::size_t syllable, Visit&& visit) const;
    bool spelledFrom(std::size_t syllable, OtherReadings::const_iterator others,
                     std::string_view rest) const;
};

}  // namespace mapkit
