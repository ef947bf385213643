#include "map/Pinyin.h"

namespace mapkit {

std::string_view Pinyin::spelling(std::size_t syllable) const {
    const std::size_t start = syllableStarts[syllable];
    const std::size_t end =
        syllable + 1 < syllableStarts.size() ? syllableStarts[syllable + 1] : full.size();
    return std::string_view(full).substr(start, end - start);
}

// Calls `visit` with each spelling of a syllable, the usual one first, until one answers true;
// answers whether one did.
template <typename Visit>
bool Pinyin::anySpelling(std::size_t syllable, Visit&& visit) const {
    if (visit(spelling(syllable))) {
        return true;
    }
    for (const OtherReading& other : otherReadings) {
        if (other.syllable == syllable && visit(std::string_view(other.spelling))) {
            return true;
        }
    }
    return false;
}

bool Pinyin::spelledFrom(std::size_t syllable, std::string_view rest) const {
    return anySpelling(syllable, [&](std::string_view spelt) {
        if (rest.size() <= spelt.size()) {
            return spelt.substr(0, rest.size()) == rest;
        }
        return spelt == rest.substr(0, spelt.size()) && syllable + 1 < syllableStarts.size() &&
               spelledFrom(syllable + 1, rest.substr(spelt.size()));
    });
}

bool Pinyin::spelledFromASyllable(std::string_view keyword) const {
    for (std::size_t syllable = 0; syllable < syllableStarts.size(); ++syllable) {
        // A name read one way is a single text, compared at once.
        const bool found = otherReadings.empty() ? full.compare(syllableStarts[syllable],
                                                                keyword.size(), keyword) == 0
                                                 : spelledFrom(syllable, keyword);
        if (found) {
            return true;
        }
    }
    return false;
}

bool Pinyin::holdsInitials(std::string_view keyword) const {
    if (otherReadings.empty()) {
        return initials.find(keyword) != std::string::npos;
    }
    const std::size_t count = syllableStarts.size();
    for (std::size_t first = 0; first + keyword.size() <= count; ++first) {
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
