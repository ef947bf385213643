/*
 * Makes a field's delegate filter edits down to digits: attach switches to the phone pad and
 * installs a new gate as delegate, which checks each proposed replacement before it lands.
 */
#include "common/PhoneField.h"

#include "foundation/Text.h"

namespace common {

std::shared_ptr<PhoneField> PhoneField::attach(ui::TextField& field) {
    auto gate = std::make_shared<PhoneField>();
    field.setKeyboardType(ui::KeyboardType::PhonePad);
    field.setDelegate(gate);
    return gate;
}

bool PhoneField::isDigitsOnly(std::string_view text) {
    return !text.empty() && foundation::Text::isAllDigits(text);
}

bool PhoneField::shouldChangeCharactersInRange(ui::TextField&, foundation::TextRange,
                                               const std::string& replacement) {
    // An empty replacement is a deletion, which isDigitsOnly alone would refuse.
    return replacement.empty() || isDigitsOnly(replacement);
}

}  // namespace common
