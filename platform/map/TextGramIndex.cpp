/*
 * Builds an inverted index from each character and each pair of adjacent characters to the entries
 * whose texts hold it. `add` decodes a text into code points and appends the entry to the posting
 * list of every single key and pair key. `candidates` looks up the keyword's keys and returns the
 * shortest posting list, or a shared empty list as soon as some key is absent.
 */
#include "map/TextGramIndex.h"

namespace mapkit {

namespace {

// The code points of a UTF-8 text; malformed bytes are taken one by one, as they come.
std::vector<std::uint32_t> codePoints(std::string_view text) {
    std::vector<std::uint32_t> points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length is read from the lead byte alone. Continuation bytes are not
        // checked, so a malformed sequence is still decoded as whatever its bytes give.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > text.size()) {
            points.push_back(lead);
            ++i;
            continue;
        }
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// Single keys are code points and so stay below 2^32, never setting bit 63. This mark keeps every
// pair key apart from every single key.
constexpr std::uint64_t kPairMark = std::uint64_t{1} << 63;

std::uint64_t singleKey(std::uint32_t point) {
    return point;
}

std::uint64_t pairKey(std::uint32_t first, std::uint32_t second) {
    return kPairMark | (std::uint64_t{first} << 32) | second;
}

// A static empty list, so `candidates` can return a reference even when nothing matches.
const std::vector<std::uint32_t>& nothing() {
    static const std::vector<std::uint32_t> empty;
    return empty;
}

}  // namespace

void TextGramIndex::add(std::uint32_t entry, std::string_view text) {
    const auto points = codePoints(text);
    for (std::size_t i = 0; i < points.size(); ++i) {
        addKey(singleKey(points[i]), entry);
        if (i + 1 < points.size()) {
            addKey(pairKey(points[i], points[i + 1]), entry);
        }
    }
}

void TextGramIndex::addKey(Key key, std::uint32_t entry) {
    auto& list = postings_[key];
    // Entries arrive in increasing order, so a repeated key within one entry's texts always finds
    // that entry at the back. The check keeps each list free of duplicates and sorted.
    if (list.empty() || list.back() != entry) {
        list.push_back(entry);
    }
}

const std::vector<std::uint32_t>* TextGramIndex::postings(Key key) const {
    const auto found = postings_.find(key);
    return found == postings_.end() ? nullptr : &found->second;
}

const std::vector<std::uint32_t>& TextGramIndex::candidates(std::string_view keyword,
                                                            bool adjacent) const {
    const auto points = codePoints(keyword);
    const std::vector<std::uint32_t>* rarest = nullptr;
    auto consider = [&](Key key) {
        const auto* list = postings(key);
        if (!list) {
            return false;
        }
        if (!rarest || list->size() < rarest->size()) {
            rarest = list;
        }
        return true;
    };
    // A one-character keyword has no pairs, so even with `adjacent` set it falls back to its
    // single character.
    if (adjacent && points.size() >= 2) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (!consider(pairKey(points[i], points[i + 1]))) {
                return nothing();
            }
        }
    } else {
        for (std::uint32_t point : points) {
            if (!consider(singleKey(point))) {
                return nothing();
            }
        }
    }
    // An empty keyword considers no key at all, and so gets the empty list.
    return rarest ? *rarest : nothing();
}

}  // namespace mapkit
