#pragma once

namespace ui {

class AlertView;

// Hears which button of an alert was chosen. Both calls come after the alert has left the
// screen: first the press, then the dismissal.
class AlertViewDelegate {
  public:
    virtual ~AlertViewDelegate() = default;

    virtual void alertViewClickedButton(AlertView& /*alert*/, int /*buttonIndex*/) {}
    virtual void alertViewDidDismiss(AlertView& /*alert*/, int /*buttonIndex*/) {}
};

}  // namespace ui
