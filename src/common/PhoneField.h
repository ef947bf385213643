#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/TextRange.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"

namespace common {

// A field where a person types a mobile number (a passenger's, a rider's, an approver's): it
// opens the phone pad and lets digits only in, typed or pasted; deleting is always allowed. The
// screen keeps the gate for as long as it keeps the field, since the field holds its delegate
// weakly.
//
//   phoneGate_ = common::PhoneField::attach(*TelField);
//   if (!common::PhoneField::isDigitsOnly(TelField->text())) { /* the form's phone message */ }
class PhoneField : public ui::TextFieldDelegate {
  public:
    static std::shared_ptr<PhoneField> attach(ui::TextField& field);

    // Whether the text holds ASCII digits and nothing else; the empty text does not.
    static bool isDigitsOnly(std::string_view text);

    bool shouldChangeCharactersInRange(ui::TextField& field, foundation::TextRange range,
                                       const std::string& replacement) override;
};

}  // namespace common
