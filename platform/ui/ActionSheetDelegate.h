#pragma once

namespace ui {

class ActionSheet;

// Hears which button of an action sheet was chosen, after the sheet has left the screen.
class ActionSheetDelegate {
  public:
    virtual ~ActionSheetDelegate() = default;

    virtual void actionSheetClickedButton(ActionSheet& /*sheet*/, int /*buttonIndex*/) {}
};

}  // namespace ui
