#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace foundation {

// Reads JSON that came from outside the program (a file, an answer) with a bound on its nesting.
// Copying, printing or comparing a JSON value recurses once per level, so a value nested tens of
// thousands deep (a corrupt or planted file of 100 KB) would overflow the stack the first time
// it is used. Such a text is refused here, before any of its values is built.
class BoundedJson {
  public:
    // Deeper than anything the application stores or the service answers.
    static constexpr int kDeepestNesting = 100;

    BoundedJson() = delete;

    // The value of `text`, or none when it is not JSON or nests arrays and objects deeper than
    // `deepest` levels. `tooDeep`, when given, tells which of the two it was.
    static std::optional<nlohmann::json> parse(std::string_view text, int deepest = kDeepestNesting,
                                               bool* tooDeep = nullptr);
};

}  // namespace foundation
