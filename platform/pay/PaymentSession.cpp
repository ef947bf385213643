/*
 * Moves one payment from start() through ask() or choose(), then settle(), to reopen(). Each hop
 * holds a shared_ptr to the session so it outlives its caller. finished_ is checked at every hop
 * and set by reopen() or withdraw(). After either, nothing further happens, and the application is
 * reopened at most once.
 */
#include "pay/PaymentSession.h"

#include "foundation/RunLoop.h"
#include "ui/Application.h"

namespace pay {

void PaymentSession::start(std::string title, std::optional<PaymentOutcome> scripted) {
    // Posting keeps even a scripted choice out of the caller's turn of the main loop.
    foundation::RunLoop::main().post(
        [self = shared_from_this(), title = std::move(title), scripted] {
            if (self->finished_) {
                return;
            }
            if (scripted) {
                self->choose(*scripted);
            } else {
                self->ask(title);
            }
        });
}

void PaymentSession::ask(const std::string& title) {
    describe([self = shared_from_this(), title](std::string message) {
        if (self->finished_) {
            return;
        }
        auto panel = PaymentAppPanel::create(
            title, message, [self](PaymentOutcome outcome) { self->choose(outcome); });
        // Held weakly: the panel owns the callback that owns self, so a strong pointer here would
        // form a cycle.
        self->panel_ = panel;
        // With no window to show it on, nobody can confirm the payment.
        if (!panel->show()) {
            self->choose(PaymentOutcome::Cancelled);
        }
    });
}

void PaymentSession::choose(PaymentOutcome outcome) {
    if (finished_) {
        return;
    }
    if (outcome != PaymentOutcome::Paid) {
        reopen(returnURL(outcome));
        return;
    }
    // Only a paid choice goes to the platform; its verdict may still be a failure, which reopen()
    // passes through unchanged.
    settle([self = shared_from_this()](const std::string& url) { self->reopen(url); });
}

void PaymentSession::reopen(const std::string& url) {
    if (finished_) {
        return;
    }
    // Set before handleOpenURL, so a re-entrant call from the application cannot reopen twice.
    finished_ = true;
    ui::Application::shared().handleOpenURL(url, sourceApplication());
}

void PaymentSession::withdraw() {
    // Setting finished_ first makes a pending start, amount answer or platform answer return
    // without reopening.
    finished_ = true;
    if (auto panel = panel_.lock()) {
        panel->withdraw();
    }
}

}  // namespace pay
