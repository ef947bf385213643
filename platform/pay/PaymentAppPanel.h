#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pay/PaymentOutcome.h"
#include "ui/Label.h"
#include "ui/ModalPanel.h"

namespace pay {

// The screen of a stand-in payment application while it takes a payment: a sheet over the
// bottom of the key window with the application's name, the amount, and the person's three
// choices "确认付款", "付款失败" and "取消付款". Like the real applications it covers this
// application without making its screen disappear.
class PaymentAppPanel : public ui::ModalPanel {
  public:
    using Choice = std::function<void(PaymentOutcome)>;

    static constexpr const char* kConfirmTitle = "确认付款";
    static constexpr const char* kFailTitle = "付款失败";
    static constexpr const char* kCancelTitle = "取消付款";

    // `choice` runs once, after the panel has left the screen.
    static std::shared_ptr<PaymentAppPanel> create(const std::string& title,
                                                   const std::string& message, Choice choice);

    const std::string& title() const { return titleLabel_->text(); }
    const std::string& message() const { return messageLabel_->text(); }

    // Shows the panel on the key window; answers false (and logs) when there is none.
    bool show();
    // Takes the panel away without a choice.
    void withdraw();

    std::string className() const override { return "PaymentAppPanel"; }

  protected:
    PaymentAppPanel();

    void layoutSubviews() override;
    void styleButton(ui::Button& button, int index) override;
    void buttonPressed(int index) override;

  private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> messageLabel_;
    Choice choice_;
};

}  // namespace pay
