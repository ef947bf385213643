#pragma once

#include <litehtml/litehtml.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "web/ParsedStyles.h"

namespace web {

// A style that many elements hold alike: the elements of one tag that the same rules match, in
// the same order (the cells of a table, the rows, the paragraphs). The style is reached from the
// empty one through the rules merged into it, and each step is taken once for the process, so
// each element holds a finished style instead of merging rule after rule into its own, and
// looks its properties up in a table shared with every element like it instead of the style's
// ordered map. A shared style's properties never change. Main thread only.
class SharedStyle {
  public:
    // How many styles the process keeps before it starts afresh; elements keep theirs.
    static constexpr std::size_t kMaxKept = 4096;

    // The style of an element that no rule has reached yet.
    static std::shared_ptr<const SharedStyle> empty();

    // This style with `rule` merged into it.
    std::shared_ptr<const SharedStyle> merged(const ParsedRule& rule) const;

    const litehtml::style& style() const { return style_; }

    // The value the style gives `name`, or null: as style().get_property(name).
    const char* property(const char* name) const;

  private:
    // Lets only this class make shared styles, through std::make_shared.
    class Key {
        friend class SharedStyle;
        Key() = default;
    };

  public:
    SharedStyle(Key, litehtml::style style) : style_(std::move(style)) {}

  private:
    struct Answer {
        std::string name;
        const char* value = nullptr;
    };

    litehtml::style style_;
    // What the style gave each name asked so far, by the address of the name: the engine names
    // properties by literals, so an address comes back with the same name, which is checked.
    mutable std::unordered_map<const char*, Answer> answers_;
    // By rule number.
    mutable std::unordered_map<std::uint64_t, std::shared_ptr<const SharedStyle>> next_;
};

}  // namespace web
