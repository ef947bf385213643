#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "http/Error.h"
#include "net/ZOTAHttp.h"
#include "requests/CallSlot.h"
#include "ui/Control.h"
#include "ui/View.h"
#include "ui/ViewController.h"

namespace requests {

// A screen's request to the service, written as one expression: the method, path and
// parameters; the busy indicator around it; what a failure shows; and the screen's handler of
// the answer. It goes through `net::ZOTAHttp`, the one client, and keeps the bracket that every
// screen would otherwise write by hand:
// - the indicator is shown just before the request and hidden first thing when it ends, on an
//   answer, an unreadable answer and a failure alike; the window's indicator, which every
//   screen shares, stays up while any other request that showed it is in flight;
// - the answer handler runs on the screen, which the request keeps alive until then (or, with
//   `whileScreenLives`, runs only if the screen still lives);
// - a failure shows an alert with the error's description (title "提示" unless named), or goes
//   to the screen's own failure handler;
// - opt-in, a request that must not be sent twice (orders, payments, cancellations, ratings,
//   deletions) is refused while the previous one of its kind is in flight, and a request whose
//   newer sibling makes it stale (estimates, routes, searches, lists) has its answer dropped.
//
// Usage, in a screen (`answered` and `failed` are the screen's own member functions):
//
//     requests::CallSlot orderPost_;  // a member: one kind of request of this screen
//
//     void OrderFormController::submitClick() {
//         requests::ServiceCall::post("Order/Add", orderParameters())
//             .busy(requests::ServiceCall::Busy::Window)
//             .failureAlert("网络连接错误")
//             .refuseWhileInFlight(orderPost_)
//             .send(*this, &OrderFormController::orderAnswered);
//     }
//     void OrderFormController::orderAnswered(const requests::ServiceCall::Answer& answer) {
//         if (net::Envelope::code(answer) != 1) {
//             common::SmartUI::showMessage_View(net::Envelope::messageOr(answer), *view());
//             return;
//         }
//         ...
//     }
//
// The handler may also be a lambda taking the screen and the answer, to pass more along:
//     .send(*this, [edition](LoginViewController& screen, const auto& answer) {
//         screen.loginAnswered(edition, answer);
//     });
// and a screen that handles failures itself (a toast instead of the alert) names a second one:
//     .send(*this, &ChangeViewController::changeAnswered, &ChangeViewController::changeFailed);
class ServiceCall {
  public:
    // The parsed answer; none for an empty body, and for a POST whose body is not JSON.
    using Answer = std::optional<net::Json>;
    using Answered = std::function<void(const Answer&)>;
    using Failed = std::function<void(const http::Error&)>;

    enum class Busy {
        None,    // nothing shown
        Window,  // the process's one indicator over the window, held (`BusyIndicator::Hold`)
        OnView,  // a progress indicator over the screen's own view, its own for this request
    };

    static constexpr const char* kDefaultFailureTitle = "提示";

    // Parameters go into the query (GET) or a form-encoded body (POST), in the order written.
    // A `get` only reads. A GET that changes something on the service (a cancellation, a
    // deletion, a coupon's use, a password change, a code sent by SMS) is a `changingGet`: like
    // every `post`, it reaches the service at most once, and a connection that dies before its
    // answer fails it.
    static ServiceCall get(std::string path,
                           net::Parameters parameters = net::Parameters::object());
    static ServiceCall changingGet(std::string path,
                                   net::Parameters parameters = net::Parameters::object());
    static ServiceCall post(std::string path,
                            net::Parameters parameters = net::Parameters::object());

    ServiceCall& busy(Busy kind);
    // The failure alert's title ("网络连接错误", "系统错误"...), and a fixed message in place of
    // the error's description when one is given. An empty description reads "请求服务器失败".
    ServiceCall& failureAlert(std::string title, std::optional<std::string> message = {});
    // Failures show nothing (a check that must never keep the person from going on).
    ServiceCall& silentFailure();
    // Logs each answer that is handed over as `prefix` followed by the answer, secrets masked.
    ServiceCall& logAnswer(std::string prefix);
    // The request does not keep the screen alive; its handlers run only if the screen still
    // lives when it ends. The indicator is hidden either way.
    ServiceCall& whileScreenLives();
    // Not sent (`send` answers false) while a call of `slot` is in flight.
    ServiceCall& refuseWhileInFlight(CallSlot& slot);
    // Supersedes the calls of `slot` in flight: only this call's outcome will be handed over.
    ServiceCall& latestWins(CallSlot& slot);
    // Disables `control` (a submit button) while the request is in flight. A failure enables
    // it again, as nothing was done and the person may try once more; after an answer it stays
    // disabled, and the answer's handler decides.
    ServiceCall& disabling(const std::shared_ptr<ui::Control>& control);

    // Sends the request; `answered(screen, answer)` runs when it answers, and failures show the
    // alert. Answers false when the request was refused (and nothing was shown or sent).
    template <class Screen, class OnAnswer>
    bool send(Screen& screen, OnAnswer answered) {
        auto held = holdOf(screen);
        return start(hostOf(screen), bind<const Answer&>(held, std::move(answered)), nullptr);
    }
    // The same, with failures going to `failed(screen, error)` instead of the alert.
    template <class Screen, class OnAnswer, class OnFailure>
    bool send(Screen& screen, OnAnswer answered, OnFailure failed) {
        auto held = holdOf(screen);
        return start(hostOf(screen), bind<const Answer&>(held, std::move(answered)),
                     bind<const http::Error&>(held, std::move(failed)));
    }
    // For a request of no screen (the session guard): only the answer handler, which may be
    // empty.
    bool send(Answered answered = nullptr);

  private:
    enum class Method { Get, Post };
    struct FailureAlert {
        std::string title = kDefaultFailureTitle;
        std::optional<std::string> message;
    };

    ServiceCall(Method method, http::Effect effect, std::string path, net::Parameters parameters);

    template <class Screen>
    static std::shared_ptr<Screen> holdOf(Screen& screen) {
        if constexpr (std::is_base_of_v<ui::ViewController, Screen>) {
            return screen.template sharedAs<Screen>();
        } else {
            return std::static_pointer_cast<Screen>(screen.shared_from_this());
        }
    }

    template <class Screen>
    static std::shared_ptr<ui::View> hostOf(Screen& screen) {
        if constexpr (std::is_base_of_v<ui::ViewController, Screen>) {
            return screen.view();
        } else {
            return nullptr;
        }
    }

    // `handler(screen, argument)` as a function of the argument alone, holding the screen
    // strongly or weakly as asked.
    template <class Argument, class Screen, class Handler>
    std::function<void(Argument)> bind(std::shared_ptr<Screen> held, Handler handler) const {
        if (!held) {
            return nullptr;
        }
        if (keepsScreen_) {
            return [held = std::move(held), handler = std::move(handler)](Argument argument) {
                std::invoke(handler, *held, argument);
            };
        }
        return
            [weak = std::weak_ptr<Screen>(held), handler = std::move(handler)](Argument argument) {
                if (auto screen = weak.lock()) {
                    std::invoke(handler, *screen, argument);
                }
            };
    }

    bool start(std::shared_ptr<ui::View> host, Answered answered, Failed failed);

    Method method_;
    http::Effect effect_;
    std::string path_;
    net::Parameters parameters_;
    Busy busy_ = Busy::None;
    std::optional<FailureAlert> failureAlert_ = FailureAlert{};
    std::optional<std::string> logPrefix_;
    bool keepsScreen_ = true;
    std::shared_ptr<CallSlot::State> slot_;
    bool refusesWhileInFlight_ = false;
    bool latestWins_ = false;
    std::weak_ptr<ui::Control> disabled_;
};

}  // namespace requests
