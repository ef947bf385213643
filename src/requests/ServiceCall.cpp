/*
 * Turns a configured ServiceCall into one HTTP request. start checks the call and records it in
 * its slot, shows the indicator and disables the control. It then gives the client a success
 * handler and a failure handler that share one Flight. Each handler lands the flight first, which
 * hides the indicator and says whether the call is still awaited. Only a wanted call reaches
 * logging, the screen's handler, re-enabling and the alert. The builders only set fields, so their
 * order does not matter, but they must all come before send.
 */
#include "requests/ServiceCall.h"

#include "foundation/Log.h"
#include "net/Describe.h"
#include "requests/Alert.h"
#include "requests/BusyIndicator.h"
#include "ui/ProgressHUD.h"

namespace requests {

namespace {

// One request between its sending and its end: the indicator it showed and its place in its
// slot. Both handlers share it; exactly one of them runs.
class Flight {
  public:
    Flight(std::shared_ptr<ui::ProgressHUD> hud, std::optional<BusyIndicator::Hold> windowHold,
           std::shared_ptr<CallSlot::State> slot, std::uint64_t number)
        : hud_(std::move(hud)),
          windowHold_(std::move(windowHold)),
          slot_(std::move(slot)),
          number_(number) {}

    // Ends the request: hides the indicator it showed first, then answers whether its outcome is
    // still wanted (false for a superseded request).
    bool land() {
        // This runs before the wanted check, so a superseded call still takes its indicator down.
        if (hud_) {
            hud_->hide(true);
        }
        // The window's indicator stays up while another request that showed it is in flight.
        windowHold_.reset();
        // A call without a slot is always wanted. Otherwise it is wanted only if its number is
        // still in the set, and erasing the number is what lets the slot stop being in flight.
        return !slot_ || slot_->awaited.erase(number_) > 0;
    }

  private:
    std::shared_ptr<ui::ProgressHUD> hud_;
    std::optional<BusyIndicator::Hold> windowHold_;
    std::shared_ptr<CallSlot::State> slot_;
    std::uint64_t number_;
};

std::optional<std::string> nonEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

ServiceCall::ServiceCall(Method method, http::Effect effect, std::string path,
                         net::Parameters parameters)
    : method_(method),
      effect_(effect),
      path_(std::move(path)),
      parameters_(std::move(parameters)) {}

ServiceCall ServiceCall::get(std::string path, net::Parameters parameters) {
    return ServiceCall(Method::Get, http::Effect::Reads, std::move(path), std::move(parameters));
}

ServiceCall ServiceCall::changingGet(std::string path, net::Parameters parameters) {
    return ServiceCall(Method::Get, http::Effect::Changes, std::move(path), std::move(parameters));
}

ServiceCall ServiceCall::post(std::string path, net::Parameters parameters) {
    return ServiceCall(Method::Post, http::Effect::Changes, std::move(path), std::move(parameters));
}

ServiceCall& ServiceCall::busy(Busy kind) {
    busy_ = kind;
    return *this;
}

ServiceCall& ServiceCall::failureAlert(std::string title, std::optional<std::string> message) {
    failureAlert_ = FailureAlert{std::move(title), std::move(message)};
    return *this;
}

ServiceCall& ServiceCall::silentFailure() {
    // Clearing the alert leaves failures showing nothing; a later failureAlert sets one again.
    failureAlert_.reset();
    return *this;
}

ServiceCall& ServiceCall::logAnswer(std::string prefix) {
    logPrefix_ = std::move(prefix);
    return *this;
}

ServiceCall& ServiceCall::whileScreenLives() {
    keepsScreen_ = false;
    return *this;
}

ServiceCall& ServiceCall::refuseWhileInFlight(CallSlot& slot) {
    // Both slot builders set the same slot_, so calling both links one slot and turns on both
    // behaviours.
    slot_ = slot.state_;
    refusesWhileInFlight_ = true;
    return *this;
}

ServiceCall& ServiceCall::latestWins(CallSlot& slot) {
    slot_ = slot.state_;
    latestWins_ = true;
    return *this;
}

ServiceCall& ServiceCall::disabling(const std::shared_ptr<ui::Control>& control) {
    disabled_ = control;
    return *this;
}

bool ServiceCall::send(Answered answered) {
    return start(nullptr, std::move(answered), nullptr);
}

bool ServiceCall::start(std::shared_ptr<ui::View> host, Answered answered, Failed failed) {
    // Refusal comes before any state changes, so a refused call shows, disables and sends nothing.
    // The flag is set only together with slot_, so slot_ is never null here.
    if (refusesWhileInFlight_ && !slot_->awaited.empty()) {
        foundation::Log::write("ServiceCall: " + path_ + " is in flight already; not sent again");
        return false;
    }
    std::uint64_t number = 0;
    if (slot_) {
        if (latestWins_) {
            // Forgetting the earlier numbers makes their land return false, so their answers and
            // failures are dropped.
            slot_->awaited.clear();
        }
        // Numbers start at 1 and only grow within a slot, so a dropped number never returns. After
        // calls 1 and 2, a latest-wins call 3 leaves the set as {3}.
        number = ++slot_->lastNumber;
        slot_->awaited.insert(number);
    }
    std::shared_ptr<ui::ProgressHUD> hud;
    std::optional<BusyIndicator::Hold> windowHold;
    // OnView without a host shows nothing; that covers send without a screen and screens that are
    // not view controllers.
    if (busy_ == Busy::OnView && host) {
        hud = ui::ProgressHUD::showAddedTo(*host, true);
    } else if (busy_ == Busy::Window) {
        // Without a key window the hold holds nothing, and landing releases it harmlessly.
        windowHold = BusyIndicator::hold();
    }
    auto flight = std::make_shared<Flight>(std::move(hud), std::move(windowHold), slot_, number);
    if (auto control = disabled_.lock()) {
        control->setEnabled(false);
    }

    auto success = [flight, answered = std::move(answered),
                    logPrefix = logPrefix_](const Answer& answer) {
        if (!flight->land()) {
            return;
        }
        if (logPrefix) {
            foundation::Log::write(*logPrefix + net::describe(answer));
        }
        // answered is empty when no handler was given or the screen could not be held; the call
        // still lands.
        if (answered) {
            answered(answer);
        }
    };
    auto failure = [flight, failed = std::move(failed), alert = failureAlert_,
                    disabled = disabled_](const http::Error& error) {
        if (!flight->land()) {
            return;
        }
        // disabled is weak, so a control that is already destroyed is skipped.
        if (auto control = disabled.lock()) {
            control->setEnabled(true);
        }
        // A screen's own failure handler replaces the alert completely, whether or not
        // silentFailure was set.
        if (failed) {
            failed(error);
        } else if (alert) {
            // A fixed message wins. Otherwise the error's description is used, and an empty one
            // becomes none so showAlert shows its default text.
            showAlert(alert->title,
                      alert->message ? alert->message : nonEmpty(error.description()));
        }
    };
    if (method_ == Method::Get) {
        // Only the GET call passes effect_. Posts are always built with Changes, and the POST call
        // takes no effect argument.
        net::ZOTAHttp::GET_parameters_success_failure(path_, parameters_, std::move(success),
                                                      std::move(failure), effect_);
    } else {
        net::ZOTAHttp::POST_parameters_success_failure(path_, parameters_, std::move(success),
                                                       std::move(failure));
    }
    // True only means the request was handed to the client, not that it succeeded.
    return true;
}

}  // namespace requests
