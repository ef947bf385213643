#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pay/PaymentAppPanel.h"
#include "pay/PaymentOutcome.h"

namespace pay {

// One payment taken by a stand-in payment application, as the person switches to it and back.
// On a later turn of the main run loop (never inside the call that handed the payment over) it
// learns the person's choice, from the script or from its panel; it settles a confirmed payment
// with the payment platform; and it reopens this application with the outcome through
// ui::Application::handleOpenURL, exactly once. Subclasses say what the panel shows, how a
// payment settles and how the return URL is written.
class PaymentSession : public std::enable_shared_from_this<PaymentSession> {
  public:
    virtual ~PaymentSession() = default;

    // `scripted` answers for the person when set; otherwise the panel titled `title` asks.
    void start(std::string title, std::optional<PaymentOutcome> scripted);
    // The person left the payment: its panel goes and it never reopens the application.
    void withdraw();
    bool isFinished() const { return finished_; }

  protected:
    using Reopen = std::function<void(const std::string& url)>;

    // The panel's message (the amount); may ask the platform first.
    virtual void describe(std::function<void(std::string message)> done) = 0;
    // Settles a confirmed payment and hands over the return URL with the platform's verdict.
    virtual void settle(Reopen reopen) = 0;
    // The return URL of a payment the person had fail or cancelled, without the platform.
    virtual std::string returnURL(PaymentOutcome outcome) const = 0;
    // The name this application sees as the one that reopened it.
    virtual std::string sourceApplication() const = 0;

  private:
    void ask(const std::string& title);
    void choose(PaymentOutcome outcome);
    void reopen(const std::string& url);

    // The window keeps the panel shown, and the panel keeps its session alive until a choice.
    std::weak_ptr<PaymentAppPanel> panel_;
    bool finished_ = false;
};

}  // namespace pay
