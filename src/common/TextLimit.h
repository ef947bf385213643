#pragma once

#include <cstddef>
#include <string>

#include "foundation/TextRange.h"
#include "ui/TextField.h"

namespace common {

// The length limit of a text field, counted as the platform counts: in UTF-16 code units.
class TextLimit {
  public:
    TextLimit() = delete;

    // Whether the field's text, with `range` replaced by `replacement`, stays within `limit`.
    // Deleting always fits, so that a text longer than the limit can still be shortened.
    static bool editFits(const ui::TextField& field, foundation::TextRange range,
                         const std::string& replacement, std::size_t limit);
};

}  // namespace common
