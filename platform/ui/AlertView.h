#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/AlertViewDelegate.h"
#include "ui/Label.h"
#include "ui/ModalPanel.h"

namespace ui {

// A message with a title and buttons in a box over the dimmed key window. With a cancel
// button, the cancel button has index 0 and the other buttons follow from 1; without one, the
// other buttons start at 0. Several alerts may be shown at once, the newest on top. The texts
// are labels and buttons inside the alert, so they read like any other text on screen.
class AlertView : public ModalPanel {
  public:
    static std::shared_ptr<AlertView> create(
        const std::string& title, const std::string& message,
        std::weak_ptr<AlertViewDelegate> delegate = {}, const std::string& cancelButtonTitle = {},
        const std::vector<std::string>& otherButtonTitles = {});

    const std::string& title() const { return titleLabel_->text(); }
    void setTitle(const std::string& title);
    const std::string& message() const { return messageLabel_->text(); }
    void setMessage(const std::string& message);
    std::shared_ptr<AlertViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<AlertViewDelegate> delegate) { delegate_ = std::move(delegate); }
    // The index of the first button that is not the cancel button, or -1 when there is none.
    int firstOtherButtonIndex() const;

    // Shows the alert on the key window; without a key window it is logged and not shown.
    void show();

    // The alerts the key window shows now, the newest last.
    static std::vector<std::shared_ptr<AlertView>> visibleAlerts();

    std::string className() const override { return "UIAlertView"; }

  protected:
    AlertView();

    void layoutSubviews() override;
    void styleButton(Button& button, int index) override;
    void buttonPressed(int index) override;
    void didDismiss(int index) override;

  private:
    double layoutTexts(double width);
    double layoutButtons(double top, double width);

    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Label> messageLabel_;
    std::weak_ptr<AlertViewDelegate> delegate_;
};

}  // namespace ui
