#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mapkit {

// Which entries of a list can match a keyword, found without reading every entry: each entry's
// texts are indexed by their characters and by their pairs of adjacent characters. An entry can
// hold a keyword as a substring, or its characters in order, only when it holds each of them;
// and it holds a Latin keyword (a substring of a name, an address or a pinyin) only when it holds
// each pair of the keyword's adjacent characters. The rarest of those keys gives a short list of
// candidates, which the caller then ranks.
class TextGramIndex {
  public:
    // Adds a text of an entry; entries are added in increasing order, several texts each.
    void add(std::uint32_t entry, std::string_view text);

    // The candidates for a normalised keyword, in entry order: `adjacent` uses the pairs of
    // adjacent characters (a keyword that must appear whole), otherwise the single characters.
    // Empty when some key of the keyword is held by no entry.
    const std::vector<std::uint32_t>& candidates(std::string_view keyword, bool adjacent) const;

  private:
    using Key = std::uint64_t;
    void addKey(Key key, std::uint32_t entry);
    const std::vector<std::uint32_t>* postings(Key key) const;

    std::unordered_map<Key, std::vector<std::uint32_t>> postings_;
};

}  // namespace mapkit
