/*
 * Checks a proposed edit against a length limit by building the edited text and counting its
 * UTF-16 units.
 */
#include "common/TextLimit.h"

#include "foundation/Text.h"

namespace common {

bool TextLimit::editFits(const ui::TextField& field, foundation::TextRange range,
                         const std::string& replacement, std::size_t limit) {
    if (replacement.empty()) {
        return true;
    }
    auto changed = foundation::Text::replacingUtf16Range(field.text(), range, replacement);
    return foundation::Text::utf16Length(changed) <= limit;
}

}  // namespace common
