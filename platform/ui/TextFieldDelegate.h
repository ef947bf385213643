#pragma once

#include <string>

#include "foundation/TextRange.h"

namespace ui {

class TextField;

// What a screen may decide about its text fields. Every operation has a default, so a delegate
// overrides only what it cares about.
class TextFieldDelegate {
  public:
    virtual ~TextFieldDelegate() = default;

    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    virtual bool textFieldShouldEndEditing(TextField&) { return true; }
    virtual void textFieldDidEndEditing(TextField&) {}
    // The gate of every edit by typing: `range` (in UTF-16 units, as the platform counts) of the
    // present text is to become `replacement`. An insertion has an empty range at the caret, a
    // deletion an empty replacement. Answering false leaves the text as it is.
    virtual bool shouldChangeCharactersInRange(TextField&, foundation::TextRange /*range*/,
                                               const std::string& /*replacement*/) {
        return true;
    }
    virtual bool textFieldShouldClear(TextField&) { return true; }
    // The return key; a screen usually ends editing here.
    virtual bool textFieldShouldReturn(TextField&) { return true; }
};

}  // namespace ui
