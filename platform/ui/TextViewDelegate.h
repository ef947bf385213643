#pragma once

#include <string>

#include "foundation/TextRange.h"

namespace ui {

class TextView;

// What a screen may decide about a multi-line text view. Every operation has a default, so a
// delegate overrides only what it cares about.
class TextViewDelegate {
  public:
    virtual ~TextViewDelegate() = default;

    virtual bool textViewShouldBeginEditing(TextView&) { return true; }
    virtual void textViewDidBeginEditing(TextView&) {}
    virtual bool textViewShouldEndEditing(TextView&) { return true; }
    virtual void textViewDidEndEditing(TextView&) {}
    // The gate of every edit by typing: `range` (in UTF-16 units) of the present text is to
    // become `replacement`. The return key arrives here as the replacement "\n". Answering false
    // leaves the text as it is.
    virtual bool shouldChangeTextInRange(TextView&, foundation::TextRange /*range*/,
                                         const std::string& /*replacement*/) {
        return true;
    }
    // An edit by typing was applied.
    virtual void textViewDidChange(TextView&) {}
};

}  // namespace ui
