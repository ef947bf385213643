#include "map/Pinyin.h"

#include <algorithm>
#include <utility>

namespace mapkit {

namespace {

// The first other reading of this syllable or of a later one.
Pinyin::OtherReadings::const_iterator firstFrom(const Pinyin::OtherReadings& readings,
                                                std::size_t syllable) {
    return std::lower_bound(readings.begin(), readings.end(), syllable,
                            [](const Pinyin::OtherReading& reading, std::size_t wanted) {
                                return reading.syllable < wanted;
                            });
}

}  // namespace

std::string_view Pinyin::spelling(std::size_t syllable) const {
    const std::size_t start = syllableStarts[syllable];
    const std::size_t end =
        syllable + 1 < syllableStarts.size() ? syllableStarts[syllable + 1] : full.size();
    return std::string_view(full).substr(start, end - start);
}

// Calls `visit` with each spelling of a syllable, the usual one first, until one answers true;
// answers whether one did. `others` is the first other reading of that syllable or a later one.
template <typename Visit>
bool Pinyin::anySpelling(std::size_t syllable, OtherReadings::const_iterator others,
                         Visit&& visit) const {
    if (visit(spelling(syllable))) {
        return true;
    }
    for (; others != otherReadings.end() && others->syllable == syllable; ++others) {
        if (visit(std::string_view(others->spelling))) {
            return true;
        }
    }
    return false;
}

template <typename Visit>
bool Pinyin::anySpelling(std::size_t syllable, Visit&& visit) const {
    return anySpelling(syllable, firstFrom(otherReadings, syllable), std::forward<Visit>(visit));
}

// The syllables up to the next one read more than one way have one spelling, compared at once;
// that one is tried in each of its readings. `others` is the first other reading of the syllable
// or of a later one.
bool Pinyin::spelledFrom(std::size_t syllable, OtherReadings::const_iterator others,
                         std::string_view rest) const {
    const std::size_t count = syllableStarts.size();
    const std::size_t other = others == otherReadings.end() ? count : others->syllable;
    const std::size_t start = syllableStarts[syllable];
    const std::size_t runEnd = other < count ? syllableStarts[other] : full.size();
    if (rest.size() <= runEnd - start) {
        return full.compare(start, rest.size(), rest) == 0;
    }
    if (other == count || full.compare(start, runEnd - start, rest, 0, runEnd - start) != 0) {
        return false;
    }
    rest.remove_prefix(runEnd - start);
    auto after = others;
    while (after != otherReadings.end() && after->syllable == other) {
        ++after;
    }
    return anySpelling(other, others, [&](std::string_view spelt) {
        if (rest.size() <= spelt.size()) {
            return spelt.substr(0, rest.size()) == rest;
        }
        return spelt == rest.substr(0, spelt.size()) && other + 1 < count &&
               spelledFrom(other + 1, after, rest.substr(spelt.size()));
    });
}

bool Pinyin::spelledFromASyllable(std::string_view keyword) const {
    if (keyword.empty()) {
        return !syllableStarts.empty();
    }
    auto others = otherReadings.begin();
    for (std::size_t syllable = 0; syllable < syllableStarts.size(); ++syllable) {
        while (others != otherReadings.end() && others->syllable < syllable) {
            ++others;
        }
        // Most syllables are passed over on their first letter.
        const bool readOtherwise = others != otherReadings.end() && others->syllable == syllable;
        if (!readOtherwise && full[syllableStarts[syllable]] != keyword.front()) {
            continue;
        }
        if (spelledFrom(syllable, others, keyword)) {
            return true;
        }
    }
    return false;
}

bool Pinyin::holdsInitials(std::string_view keyword) const {
    if (initials.find(keyword) != std::string::npos) {
        return true;
    }
    const std::size_t count = syllableStarts.size();
    auto others = otherReadings.begin();
    for (std::size_t first = 0; first + keyword.size() <= count; ++first) {
        while (others != otherReadings.end() && others->syllable < first) {
            ++others;
        }
        if (others == otherReadings.end()) {
            break;
        }
        // Runs with no other reading are ruled out above; most others, on their first letter.
        const bool readOtherwise = others->syllable == first;
        if (others->syllable >= first + keyword.size() ||
            (!readOtherwise && initials[first] != keyword.front())) {
            continue;
        }
        std::size_t held = 0;
        while (held < keyword.size() && anySpelling(first + held, [&](std::string_view spelt) {
                   return spelt.front() == keyword[held];
               })) {
            ++held;
        }
        if (held == keyword.size()) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> Pinyin::otherSpellings() const {
    std::vector<std::string> texts;
    const std::size_t count = syllableStarts.size();
    for (const OtherReading& other : otherReadings) {
        const std::size_t syllable = other.syllable;
        texts.push_back(other.spelling);
        if (syllable > 0) {
            anySpelling(syllable - 1, [&](std::string_view before) {
                texts.push_back({before.back(), other.spelling.front()});
                texts.push_back({before.front(), other.spelling.front()});
                return false;
            });
        }
        if (syllable + 1 < count) {
            anySpelling(syllable + 1, [&](std::string_view after) {
                texts.push_back({other.spelling.back(), after.front()});
                texts.push_back({other.spelling.front(), after.front()});
                return false;
            });
        }
    }
    return texts;
}

}  // namespace mapkit
