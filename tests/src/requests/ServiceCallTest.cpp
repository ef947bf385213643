/*
 * Tests the ServiceCall builder: get, post and changingGet with their parameters, busy indicators
 * on the window or a view, whileScreenLives, the CallSlot modes refuseWhileInFlight, latestWins
 * and supersede, failure alerts and answer logging. SetUp installs a scripted transport as the
 * default, so each call is recorded and answered only when a test delivers it. driver.settle then
 * runs the UI work that follows. Screen records what its handlers saw into a shared Seen, which
 * tests can still read after the screen is released.
 */
#include "requests/ServiceCall.h"

#include <gtest/gtest.h>

#include "foundation/LogCapture.h"
#include "http/HttpClient.h"
#include "http/ScriptedAnswer.h"
#include "http/ScriptedTransport.h"
#include "testing/AppDriver.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

using requests::CallSlot;
using requests::ServiceCall;
using Busy = requests::ServiceCall::Busy;
using http::ScriptedAnswer;
using net::Json;

// What the screen's handlers saw. It is kept apart from the screen so that it can be read after
// the screen is gone.
struct Seen {
    // Each answer is read like an optional JSON value, as in (*answers[0])["Code"].
    std::vector<ServiceCall::Answer> answers;
    // Holds the description of each error passed to the failure handler.
    std::vector<std::string> failures;
    // Whether any indicator was still shown when a handler ran.
    std::vector<bool> busyInHandler;
};

class Screen : public ui::ViewController {
  public:
    // This is held by shared_ptr so that a test can keep it after dropping the screen itself.
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    // Set by makeScreen. It reports the window's busy indicator or a progress view on this
    // screen's view.
    std::function<bool()> anyIndicatorShown;

    void answered(const ServiceCall::Answer& answer) {
        seen->busyInHandler.push_back(anyIndicatorShown());
        seen->answers.push_back(answer);
    }
    void failed(const http::Error& error) {
        seen->busyInHandler.push_back(anyIndicatorShown());
        seen->failures.push_back(error.description());
    }
};

class ServiceCallTest : public ::testing::Test {
  protected:
    // The transport is installed before any screen exists, so every ServiceCall in the test goes
    // through it. The window is made key and visible so that screen views added to it are on
    // screen.
    void SetUp() override {
        http::HttpClient::setDefaultTransport(transport);
        window = ui::Window::create(ui::Application::shared().mainScreenBounds());
        window->makeKeyAndVisible();
        screen = makeScreen();
    }
    // Clears the process-wide default so this fixture's transport does not outlive the test.
    void TearDown() override { http::HttpClient::setDefaultTransport(nullptr); }

    std::shared_ptr<Screen> makeScreen() {
        auto made = ui::ViewController::make<Screen>();
        window->addSubview(made->view());
        // Captures the view by raw pointer rather than the screen itself; a captured shared_ptr
        // stored in the screen's own member would make the screen own itself.
        made->anyIndicatorShown = [this, view = made->view().get()] {
            return driver.isBusyIndicatorShown() || driver.isProgressShownOn(*view);
        };
        return made;
    }

    // Delivers the answers of the requests sent so far, in the order given (0 = the first).
    void deliver(std::initializer_list<std::size_t> order) {
        for (auto index : order) {
            // at() throws for an index past the requests sent. The ASSERT ends the helper if the
            // transport reports it could not deliver.
            ASSERT_TRUE(transport->deliver(transport->requests().at(index).id));
        }
        // Settles once after all deliveries, so the handlers run in the order given.
        driver.settle();
    }
    void deliverAll() {
        transport->deliverAll();
        driver.settle();
    }

    bool progressShown() { return driver.isProgressShownOn(*screen->view()); }
    // Returns the alerts visible anywhere in the app, not just on this screen.
    std::vector<std::shared_ptr<ui::AlertView>> alerts() { return ui::AlertView::visibleAlerts(); }

    uitest::AppDriver driver;
    std::shared_ptr<http::ScriptedTransport> transport =
        std::make_shared<http::ScriptedTransport>();
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<Screen> screen;
};

// In every case, the indicator named by busy appears when the call is sent, and busyInHandler
// {false} shows it was hidden before the handler ran. A POST with a non-JSON 200 reaches the
// answer handler, while a GET with the same answer fails. Status 500 and a lost connection also
// fail.
TEST_F(ServiceCallTest, TheIndicatorIsHiddenBeforeEitherHandlerRuns) {
    struct Case {
        const char* name;
        Busy busy;
        bool post;
        ScriptedAnswer answer;
        bool answers;  // else fails
    };
    const Case cases[] = {
        {"window, JSON", Busy::Window, false, ScriptedAnswer::json(R"({"Code": 1})"), true},
        {"view, JSON", Busy::OnView, true, ScriptedAnswer::json(R"({"Code": 1})"), true},
        {"window, POST not JSON", Busy::Window, true,
         ScriptedAnswer::respond(200, "text/html", "OK"), true},
        {"view, GET not JSON", Busy::OnView, false, ScriptedAnswer::respond(200, "text/html", "OK"),
         false},
        {"window, status 500", Busy::Window, true, ScriptedAnswer::respond(500, "", ""), false},
        {"view, no connection", Busy::OnView, false,
         ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transport->enqueue("Test/Path", c.answer);
        auto call = c.post ? ServiceCall::post("Test/Path") : ServiceCall::get("Test/Path");
        call.busy(c.busy).send(*screen, &Screen::answered, &Screen::failed);
        EXPECT_EQ(driver.isBusyIndicatorShown(), c.busy == Busy::Window);
        EXPECT_EQ(progressShown(), c.busy == Busy::OnView);

        deliverAll();
        EXPECT_EQ(screen->seen->busyInHandler, std::vector<bool>{false});
        EXPECT_EQ(screen->seen->answers.size(), c.answers ? 1u : 0u);
        EXPECT_EQ(screen->seen->failures.size(), c.answers ? 0u : 1u);
        EXPECT_FALSE(driver.isBusyIndicatorShown());
        EXPECT_FALSE(progressShown());
        *screen->seen = {};
    }
}

// Parameter values of any type go out as strings, in the order written and not sorted. For
// example, {"b","2"},{"a",1} is sent as b=2 then a=1. changingGet still sends a GET.
TEST_F(ServiceCallTest, SendsTheMethodPathAndParametersInTheOrderWritten) {
    ServiceCall::get("Order/CheckVersion", {{"b", "2"}, {"a", 1}}).send(*screen, &Screen::answered);
    ServiceCall::post("PersonalUser/SignOut", {{"lrId", "7"}}).send(*screen, &Screen::answered);
    ServiceCall::changingGet("Order/OrderCancel", {{"oId", 7}}).send(*screen, &Screen::answered);
    ASSERT_EQ(transport->requests().size(), 3u);
    const auto& get = transport->requests()[0];
    EXPECT_EQ(get.method(), http::Method::Get);
    EXPECT_EQ(get.path, "Order/CheckVersion");
    EXPECT_EQ(get.parameters, (http::Parameters{{"b", "2"}, {"a", "1"}}));
    EXPECT_EQ(transport->requests()[1].method(), http::Method::Post);
    EXPECT_EQ(transport->requests()[1].parameters, (http::Parameters{{"lrId", "7"}}));
    EXPECT_EQ(transport->requests()[2].method(), http::Method::Get);
    EXPECT_EQ(transport->requests()[2].parameters, (http::Parameters{{"oId", "7"}}));
}

// Only a reading GET may be sent again when its connection dies; the others reach the service at
// most once.
TEST_F(ServiceCallTest, OnlyAReadingGetMayBeSentAgain) {
    // A plain get is marked Reads, while changingGet and post are marked Changes.
    ServiceCall::get("Order/CheckVersion").send(*screen, &Screen::answered);
    ServiceCall::changingGet("Order/OrderCancel").send(*screen, &Screen::answered);
    ServiceCall::post("Order/NewOrder2").send(*screen, &Screen::answered);
    ASSERT_EQ(transport->requests().size(), 3u);
    EXPECT_EQ(transport->requests()[0].request.effect, http::Effect::Reads);
    EXPECT_EQ(transport->requests()[1].request.effect, http::Effect::Changes);
    EXPECT_EQ(transport->requests()[2].request.effect, http::Effect::Changes);
}

// The pending call holds the screen after its view is removed and the test's last reference is
// dropped. Once the answer is handled, the screen is released.
TEST_F(ServiceCallTest, APendingRequestKeepsItsScreenAliveUntilItsAnswerIsHandled) {
    auto seen = screen->seen;
    std::weak_ptr<Screen> weak = screen;
    transport->enqueue(ScriptedAnswer::json(R"({"Code": 1})"));
    ServiceCall::get("Test/Path").busy(Busy::OnView).send(*screen, &Screen::answered);
    screen->view()->removeFromSuperview();
    screen.reset();
    EXPECT_FALSE(weak.expired());

    deliverAll();
    ASSERT_EQ(seen->answers.size(), 1u);
    EXPECT_EQ((*seen->answers[0])["Code"], 1);
    EXPECT_TRUE(weak.expired());  // released once the answer was handled
}

// For both an answer and a failure, a gone screen's handlers are skipped and no failure alert
// shows. The window indicator is still hidden.
TEST_F(ServiceCallTest, AWeakRequestSkipsTheHandlersOfAGoneScreenButHidesItsIndicator) {
    for (bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "answer" : "failure");
        auto gone = makeScreen();
        auto seen = gone->seen;
        transport->enqueue(answers ? ScriptedAnswer::json("{}")
                                   : ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
        ServiceCall::get("Test/Path")
            .busy(Busy::Window)
            .whileScreenLives()
            .send(*gone, &Screen::answered, &Screen::failed);
        gone->view()->removeFromSuperview();
        gone.reset();

        deliverAll();
        EXPECT_TRUE(seen->answers.empty());
        EXPECT_TRUE(seen->failures.empty());
        EXPECT_FALSE(driver.isBusyIndicatorShown());
        EXPECT_TRUE(alerts().empty());
    }
    // While the screen lives, a weak request answers as any other.
    transport->enqueue(ScriptedAnswer::json("{}"));
    ServiceCall::get("Test/Path").whileScreenLives().send(*screen, &Screen::answered);
    deliverAll();
    EXPECT_EQ(screen->seen->answers.size(), 1u);
}

// While the slot is in flight, send returns false, nothing reaches the transport and no second
// indicator appears. The slot frees only after the first answer is handled.
TEST_F(ServiceCallTest, ARequestThatMustNotBeSentTwiceIsRefusedWhileInFlight) {
    CallSlot posting;
    auto send = [&] {
        transport->enqueue("Order/Add", ScriptedAnswer::json(R"({"Code": 1})"));
        return ServiceCall::post("Order/Add")
            .busy(Busy::OnView)
            .refuseWhileInFlight(posting)
            .send(*screen, &Screen::answered);
    };
    EXPECT_TRUE(send());
    EXPECT_TRUE(posting.inFlight());
    EXPECT_FALSE(send());
    EXPECT_EQ(transport->requestsTo("Order/Add").size(), 1u);
    // The only subview is the first request's progress indicator.
    EXPECT_EQ(screen->view()->subviews().size(), 1u);  // one indicator, the first request's

    deliver({0});
    EXPECT_EQ(screen->seen->answers.size(), 1u);
    EXPECT_FALSE(posting.inFlight());
    EXPECT_FALSE(progressShown());
    EXPECT_TRUE(send());  // the answer frees the kind
    EXPECT_EQ(transport->requestsTo("Order/Add").size(), 2u);
}

// Three estimates share one slot. Only the last one's answer (O_AMOUNT 3) reaches the handler,
// whether it arrives first or last. The older answers are dropped.
TEST_F(ServiceCallTest, OnlyTheLatestRequestOfAKindIsHandedOverWhateverOrderAnswersCome) {
    for (bool newestFirst : {true, false}) {
        SCOPED_TRACE(newestFirst ? "newest answers first" : "oldest answers first");
        CallSlot estimates;
        // Clears the requests from the previous pass, so indices 0 to 2 name this pass's three
        // calls.
        transport->reset();
        for (int i = 1; i <= 3; ++i) {
            transport->enqueue("Order/Estimate",
                               ScriptedAnswer::json(R"({"O_AMOUNT": )" + std::to_string(i) + "}"));
            ServiceCall::get("Order/Estimate")
                .busy(Busy::OnView)
                .latestWins(estimates)
                .send(*screen, &Screen::answered);
        }
        if (newestFirst) {
            deliver({2, 1, 0});
        } else {
            deliver({0, 1, 2});
        }
        ASSERT_EQ(screen->seen->answers.size(), 1u);
        EXPECT_EQ((*screen->seen->answers[0])["O_AMOUNT"], 3);
        EXPECT_FALSE(progressShown());  // each request hid its own indicator
        EXPECT_FALSE(estimates.inFlight());
        *screen->seen = {};
    }
}

// The older search's answer is dropped, but the shared window indicator stays up while the newer
// search is pending.
TEST_F(ServiceCallTest, ASupersededRequestLeavesTheWindowIndicatorToTheNewerOne) {
    CallSlot searches;
    for (int i = 0; i < 2; ++i) {
        transport->enqueue("Order/Search", ScriptedAnswer::json("{}"));
        ServiceCall::get("Order/Search")
            .busy(Busy::Window)
            .latestWins(searches)
            .send(*screen, &Screen::answered, &Screen::failed);
    }
    deliver({0});
    EXPECT_TRUE(screen->seen->answers.empty());
    EXPECT_TRUE(driver.isBusyIndicatorShown());  // the newer search still runs
    deliver({1});
    EXPECT_EQ(screen->seen->answers.size(), 1u);
    EXPECT_FALSE(driver.isBusyIndicatorShown());
}

// Two screens each show the window indicator. It is counted across requests, not owned by one
// screen.
TEST_F(ServiceCallTest, TheWindowIndicatorStaysUpWhileAnyRequestThatShowedItIsInFlight) {
    // One screen's request answers after another screen's request went out: in either order of
    // answers, the indicator stays up until the last of them ends, failures alike.
    for (bool firstEndsFirst : {true, false}) {
        SCOPED_TRACE(firstEndsFirst ? "first ends first" : "second ends first");
        transport->reset();
        auto other = makeScreen();
        transport->enqueue("Home/Types", ScriptedAnswer::json("{}"));
        transport->enqueue("Wallet/Rules",
                           ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
        ServiceCall::get("Home/Types").busy(Busy::Window).send(*screen, &Screen::answered);
        ServiceCall::get("Wallet/Rules")
            .busy(Busy::Window)
            .send(*other, &Screen::answered, &Screen::failed);
        ASSERT_TRUE(driver.isBusyIndicatorShown());

        // Delivers the request that ends first in this pass: index 0 is the screen's, 1 is the
        // other screen's.
        deliver({firstEndsFirst ? 0u : 1u});
        EXPECT_TRUE(driver.isBusyIndicatorShown());
        deliver({firstEndsFirst ? 1u : 0u});
        EXPECT_FALSE(driver.isBusyIndicatorShown());
        EXPECT_EQ(other->seen->failures.size(), 1u);
        // Each handler ran with the other request's indicator still up, or none.
        EXPECT_EQ(screen->seen->busyInHandler.back(), firstEndsFirst);
        EXPECT_EQ(other->seen->busyInHandler.back(), !firstEndsFirst);
    }
}

// supersede() drops every call pending in the slot, whether sent with refuseWhileInFlight or
// latestWins. inFlight is false at once. The dropped success, the dropped failure and both
// indicators leave nothing behind.
TEST_F(ServiceCallTest, SupersedingDropsEveryAnswerInFlightAndHidesTheirIndicators) {
    CallSlot loads;
    transport->enqueue("Order/List", ScriptedAnswer::json("{}"));
    transport->enqueue("Order/List",
                       ScriptedAnswer::fail(http::Error(http::ErrorCode::ConnectionLost)));
    ServiceCall::get("Order/List")
        .busy(Busy::Window)
        .refuseWhileInFlight(loads)
        .send(*screen, &Screen::answered);
    ServiceCall::get("Order/List")
        .busy(Busy::OnView)
        .latestWins(loads)
        .send(*screen, &Screen::answered);
    loads.supersede();
    EXPECT_FALSE(loads.inFlight());

    deliverAll();
    EXPECT_TRUE(screen->seen->answers.empty());
    EXPECT_TRUE(alerts().empty());  // a dropped failure says nothing either
    EXPECT_FALSE(driver.isBusyIndicatorShown());
    EXPECT_FALSE(progressShown());
}

// By default, a failure shows an alert titled 提示 that carries the error description, or 请求服务器失败
// when the description is empty. failureAlert(title) keeps the description as the message, and
// failureAlert(title, message) replaces both. silentFailure shows nothing, and every alert has the
// single button 确定.
TEST_F(ServiceCallTest, FailuresShowTheAlertTheCallNamesOrNoneOrGoToTheScreen) {
    struct Case {
        const char* name;
        // Takes the call by reference, since the builder settings are applied to it in place
        // before send.
        std::function<void(ServiceCall&)> configure;
        std::string description;
        std::optional<std::pair<std::string, std::string>> alert;  // title, message
    };
    const Case cases[] = {
        {"default", [](ServiceCall&) {}, "Request failed: not found (404)",
         std::pair{"提示", "Request failed: not found (404)"}},
        {"no description", [](ServiceCall&) {}, "", std::pair{"提示", "请求服务器失败"}},
        {"titled", [](ServiceCall& c) { c.failureAlert("系统错误"); }, "The request timed out.",
         std::pair{"系统错误", "The request timed out."}},
        {"fixed message",
         [](ServiceCall& c) { c.failureAlert("网络连接错误", "网络断开，请检查网络情况！"); },
         "The request timed out.", std::pair{"网络连接错误", "网络断开，请检查网络情况！"}},
        {"silent", [](ServiceCall& c) { c.silentFailure(); }, "The request timed out.",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transport->enqueue(
            ScriptedAnswer::fail(http::Error(http::ErrorCode::Other, c.description)));
        auto call = ServiceCall::get("Test/Path");
        c.configure(call);
        call.send(*screen, &Screen::answered);
        deliverAll();
        auto shown = alerts();
        ASSERT_EQ(shown.size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(shown[0]->title(), c.alert->first);
            EXPECT_EQ(shown[0]->message(), c.alert->second);
            EXPECT_EQ(shown[0]->buttonTitles(), std::vector<std::string>{"确定"});
            // Dismisses the alert, so the next case counts alerts from zero.
            shown[0]->pressButton(0);
        }
        EXPECT_TRUE(screen->seen->answers.empty());
    }
    // A failure handler of the screen's own replaces the alert.
    transport->enqueue(ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
    ServiceCall::get("Test/Path")
        .failureAlert("系统错误")
        .send(*screen, &Screen::answered, &Screen::failed);
    deliverAll();
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(screen->seen->failures.size(), 1u);
}

TEST_F(ServiceCallTest, AHandlerMayBeALambdaOfTheScreenAndTheAnswer) {
    transport->enqueue(ScriptedAnswer::json(R"({"Code": 2})"));
    int extra = 0;
    // A generic lambda is passed the screen the call was sent for, along with the answer.
    ServiceCall::post("Test/Path").send(*screen, [&extra](Screen& on, const auto& answer) {
        extra = 42;
        on.answered(answer);
    });
    deliverAll();
    EXPECT_EQ(extra, 42);
    EXPECT_EQ(screen->seen->answers.size(), 1u);
}

// The logged line keeps the given prefix and the other fields of the answer, but the C_PASSWORD
// value does not appear in it.
TEST_F(ServiceCallTest, LoggedAnswersNeverCarryAPassword) {
    foundation::LogCapture log;
    transport->enqueue(ScriptedAnswer::json(
        R"({"Br_Customer": {"C_NAME": "王", "C_PASSWORD": "e10adc3949ba59abbe56e057f20f883e"}})"));
    ServiceCall::post("Customer/LoginNew").logAnswer("登录 ＝ ").send(*screen, &Screen::answered);
    deliverAll();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("登录 ＝ {"), std::string::npos);
    EXPECT_NE(log.lines()[0].find("王"), std::string::npos);
    EXPECT_EQ(log.lines()[0].find("e10adc"), std::string::npos);
}

}  // namespace
