#pragma once

namespace orders {

class CustomAlertView;

// Hears the application's own dialog. Every operation is optional: the defaults do nothing.
class CustomAlertViewDelegate {
  public:
    virtual ~CustomAlertViewDelegate() = default;

    // A button was tapped (the dialog has already left the window). Indexes are the dialog's
    // own: the other title on the left is 0, the cancel title on the right 1, a lone button 0.
    virtual void alertView_clickedButtonAtIndex(CustomAlertView& /*alert*/, int /*index*/) {}
    // The close button was tapped or the dialog was dismissed by its owner.
    virtual void alertViewClosed(CustomAlertView& /*alert*/) {}
    // The end of every layout pass.
    virtual void willPresentCustomAlertView(CustomAlertView& /*alert*/) {}
    // A touch went down on the dimmed area outside the panel.
    virtual void hideCurrentKeyBoard() {}
};

}  // namespace orders
