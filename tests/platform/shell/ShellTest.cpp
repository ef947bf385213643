/*
 * Tests drive the desktop shell with SDL-shaped input and check what the UI layer receives and
 * what gets painted. Each ShellTest opens the shell over the fixture's key window in SetUp.
 * Helpers such as click, drag, wheel, text and key inject input, and assertions are made only
 * after runFrame or frame has handled it. KeyRecorder, WheelTaker and DelegateRecorder log what
 * reaches them so the tests can compare those logs. The two ShellOptionsTest cases run without the
 * fixture: one opens its own shell at another size and resets the application afterwards, and the
 * other checks screen-size parsing.
 */
#include "shell/Shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "TouchRecorder.h"
#include "foundation/DateFormatter.h"
#include "foundation/RunLoop.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/FirstResponder.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/WheelRouter.h"
#include "ui/Window.h"

namespace {

using ui::Color;
using ui::Point;
using ui::View;

using shell_test_support::ShellFixture;
using shell_test_support::TouchRecorder;

// Records what the keyboard sends to the focus holder.
class KeyRecorder : public View, public ui::Responder {
  public:
    // The constructor is private, so every KeyRecorder lives in a shared_ptr, which
    // becomeFirstResponder needs for shared_from_this.
    static std::shared_ptr<KeyRecorder> create() {
        return std::shared_ptr<KeyRecorder>(new KeyRecorder());
    }
    // Entries are kept in arrival order as "insert <text>", "delete" or "return", so one vector
    // comparison checks both content and order.
    std::vector<std::string> calls;

    bool becomeFirstResponder() override {
        // FirstResponder holds the focus. The test asserts this return value before typing,
        // because input sent earlier must go nowhere.
        return ui::FirstResponder::take(std::static_pointer_cast<KeyRecorder>(shared_from_this()));
    }
    bool resignFirstResponder() override {
        ui::FirstResponder::release(*this);
        return true;
    }
    void forceResignFirstResponder() override { ui::FirstResponder::release(*this); }
    // The check compares identity with the current holder, so it is true only between take and a
    // later release.
    bool isFirstResponder() const override { return ui::FirstResponder::current().get() == this; }
    void insertText(const std::string& utf8) override { calls.push_back("insert " + utf8); }
    void deleteBackward() override { calls.push_back("delete"); }
    void pressReturn() override { calls.push_back("return"); }

  private:
    KeyRecorder() : View({0, 0, 10, 10}) {}
};

class ShellTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Every ShellTest therefore starts with a running shell over the fixture's window.
        open();
    }
};

TEST_F(ShellTest, PaintsTheKeyWindowAtTwiceThePhoneSize) {
    auto bar = View::create({0, 0, 320, 64});
    bar->setBackgroundColor(Color::hex(0x35B05A));
    window->addSubview(bar);
    ASSERT_TRUE(shell->runFrame(0));
    const render::Bitmap& frame = shell->lastFrame();
    // The 320x568-point screen is painted at two pixels a point. Pixel (100,100) is point (50,50),
    // inside the 64-point bar, and pixel (100,200) is point (50,100), below the bar on the white
    // window.
    EXPECT_EQ(frame.width(), 640);
    EXPECT_EQ(frame.height(), 1136);
    EXPECT_EQ(frame.pixel(100, 100), (render::Pixel{0x35, 0xB0, 0x5A, 255}));
    EXPECT_EQ(frame.pixel(100, 200), (render::Pixel{255, 255, 255, 255}));
    EXPECT_EQ(ui::Application::shared().mainScreenBounds().size, (ui::Size{320, 568}));
}

TEST_F(ShellTest, RepaintsOnlyWhenSomethingVisibleChanged) {
    ASSERT_TRUE(shell->runFrame(0));
    ASSERT_EQ(shell->framesPainted(), 1u);
    ASSERT_TRUE(shell->runFrame(0));
    // An unchanged frame is not painted, so the count stays at 1.
    EXPECT_EQ(shell->framesPainted(), 1u);
    window->setBackgroundColor(Color::black());
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(shell->framesPainted(), 2u);
    EXPECT_EQ(shell->lastFrame().pixel(10, 10), (render::Pixel{0, 0, 0, 255}));
    // A different key window is painted even if nothing in it changed since it was made.
    auto other = ui::Window::create({0, 0, 320, 568});
    // A frame runs between creating the window and making it key, so the third paint can only come
    // from the key-window change.
    ASSERT_TRUE(shell->runFrame(0));
    other->makeKeyAndVisible();
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(shell->framesPainted(), 3u);
}

TEST_F(ShellTest, RunsPostedWorkAndDueTimersEachFrame) {
    int ran = 0;
    foundation::RunLoop::main().post([&] { ++ran; });
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(ran, 1);
}

TEST_F(ShellTest, ClickOnAButtonFiresItsAction) {
    auto button = ui::Button::create(ui::ButtonType::Custom, {20, 200, 280, 50});
    button->setTitle("登录");
    window->addSubview(button);
    int taps = 0;
    button->addTarget(ui::ControlEvent::TouchUpInside, [&](ui::Control&) { ++taps; });
    // The button spans x 20..300 and y 200..250. The first click lands inside it and the second
    // lands below it, so exactly one tap fires.
    click({160, 225});
    click({160, 400});
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(taps, 1);
}

TEST_F(ShellTest, TheViewPressedGetsTheWholeDragWhereverItGoes) {
    auto recorder = TouchRecorder::create({0, 100, 100, 100});
    window->addSubview(recorder);
    motion({50, 150});  // hovering is no touch
    // The press at (50,150) is inside the recorder's 0..100 by 100..200 frame. Later moves are
    // outside it but still reach the recorder, and the bare motions on either side add nothing.
    drag({50, 150}, {60, 170}, {200, 400});
    motion({50, 150});
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"began 50,150", "moved 60,170",
                                                          "moved 200,400", "ended 200,400"}));
}

TEST_F(ShellTest, WheelAndDragScrollTheScrollViewUnderThePointer) {
    auto scroller = ui::ScrollView::create({0, 64, 320, 404});
    scroller->setContentSize({320, 2000});
    scroller->addSubview(View::create({0, 0, 320, 2000}));
    window->addSubview(scroller);
    auto turn = [&](Point at, float notches) {
        wheel(at, 0, notches);
        frame();
    };
    turn({160, 300}, -2);  // towards the person: further down the content
    EXPECT_EQ(scroller->contentOffset().y, 2 * ui::WheelRouter::kStep);
    turn({160, 300}, 1);
    EXPECT_EQ(scroller->contentOffset().y, ui::WheelRouter::kStep);
    // The scroll view spans y 64..468, so y 520 hits no scroller and the offset keeps its value.
    turn({160, 520}, -5);  // below the scroll view
    EXPECT_EQ(scroller->contentOffset().y, ui::WheelRouter::kStep);
    // The drag moves the finger up by 100 points (400 to 300), which moves the content 100 points
    // further, giving kStep + 100.
    drag({160, 400}, {160, 350}, {160, 300});
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(scroller->contentOffset().y, ui::WheelRouter::kStep + 100);
}

// A view that zooms with the wheel, as the map does, when `takes`.
class WheelTaker : public View {
  public:
    static std::shared_ptr<WheelTaker> create(bool takes) {
        return std::shared_ptr<WheelTaker>(new WheelTaker(takes));
    }
    // Each turn is logged with its point and vertical amount. Returning false leaves the turn to
    // the enclosing scroll view.
    bool scrollWheel(ui::Point at, double, double dy) override {
        turns.push_back({at, dy});
        return takes_;
    }
    std::vector<std::pair<ui::Point, double>> turns;

  private:
    explicit WheelTaker(bool takes) : View({0, 0, 320, 200}), takes_(takes) {}
    bool takes_;
};

TEST_F(ShellTest, AViewThatUsesTheWheelGetsItBeforeTheScrollViewAroundIt) {
    auto scroller = ui::ScrollView::create({0, 64, 320, 404});
    scroller->setContentSize({320, 2000});
    auto taker = WheelTaker::create(true);
    auto declining = WheelTaker::create(false);
    // In content coordinates the taker covers y 0..200 and the declining view covers 200..400. In
    // the window, with the scroller at y 64, that is 64..264 and 264..464. So y 150 hits the taker
    // and y 300 hits the declining view.
    declining->setFrame({0, 200, 320, 200});
    scroller->addSubview(taker);
    scroller->addSubview(declining);
    window->addSubview(scroller);
    wheel({100, 150}, 0, 1);
    ASSERT_TRUE(shell->runFrame(0));
    ASSERT_EQ(taker->turns.size(), 1u);
    EXPECT_EQ(taker->turns[0].first, (ui::Point{100, 150})) << "in window coordinates";
    EXPECT_EQ(taker->turns[0].second, 1);
    // The taker used the turn, so the scroll view must not move.
    EXPECT_EQ(scroller->contentOffset().y, 0);

    wheel({100, 300}, 0, -1);
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(declining->turns.size(), 1u);
    EXPECT_EQ(scroller->contentOffset().y, ui::WheelRouter::kStep) << "declined: scrolls";
}

TEST_F(ShellTest, KeyboardGoesToTheFocusHolderOnly) {
    auto recorder = KeyRecorder::create();
    window->addSubview(recorder);
    text("a");  // nobody has the focus yet
    ASSERT_TRUE(shell->runFrame(0));
    ASSERT_TRUE(recorder->becomeFirstResponder());
    text("北京");
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    key(SDLK_KP_ENTER);
    key(SDLK_a);  // letters come as text input, not as key presses
    ASSERT_TRUE(shell->runFrame(0));
    // Return and keypad Enter both map to "return". The first "a" had no focus holder and is
    // dropped.
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"insert 北京", "delete", "return", "return"}));
}

TEST_F(ShellTest, TypingFillsTheTappedTextField) {
    auto field = ui::TextField::create({20, 100, 280, 50});
    window->addSubview(field);
    // The click at (100,125) lands inside the field, which takes the focus. The backspace then
    // removes only the "x".
    click({100, 125});
    text("上车");
    text("地点x");
    key(SDLK_BACKSPACE);
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(field->text(), "上车地点");
}

// Records the process events the application hears.
class DelegateRecorder : public ui::ApplicationDelegate {
  public:
    std::vector<std::string> events;
    void didEnterBackground() override { events.push_back("background"); }
    void willEnterForeground() override { events.push_back("foreground"); }
    void willTerminate() override { events.push_back("terminate"); }
};

TEST_F(ShellTest, WindowEventsBecomeTheApplicationsProcessEvents) {
    struct Case {
        SDL_WindowEventID windowEvent;
        const char* heard;
        bool goesOn;
    };
    // Each case gives the window event, the delegate call it must produce, and whether runFrame
    // still reports the loop as running.
    const Case cases[] = {
        {SDL_WINDOWEVENT_MINIMIZED, "background", true},
        {SDL_WINDOWEVENT_RESTORED, "foreground", true},
        {SDL_WINDOWEVENT_CLOSE, "terminate", false},
    };
    auto delegate = std::make_shared<DelegateRecorder>();
    ui::Application::shared().launch(delegate);
    for (const auto& c : cases) {
        windowEvent(c.windowEvent);
        // The log is cleared after the event is injected but before the frame runs, so each check
        // sees only that frame's calls.
        delegate->events.clear();
        EXPECT_EQ(shell->runFrame(0), c.goesOn) << c.heard;
        EXPECT_THAT(delegate->events, ::testing::Contains(std::string(c.heard)));
    }
    // Once the window is closed, later frames keep reporting the loop as ended.
    EXPECT_FALSE(shell->runFrame(0));
}

TEST_F(ShellTest, QuitEventEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // A quit event makes run return 0.
    EXPECT_EQ(shell->run(), 0);
}

TEST(ShellOptionsTest, OtherPhoneSizesOpenTheirOwnScreen) {
    // This test has no fixture, so it selects SDL's dummy video driver and makes its own key
    // window before opening.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = ui::Window::create({0, 0, 375, 667});
    window->makeKeyAndVisible();
    shell::ShellOptions options;
    options.screenSize = *shell::ShellOptions::parseScreenSize("375x667");
    options.showsStatusBar = false;
    std::string error;
    auto opened = shell::Shell::open(options, error);
    ASSERT_NE(opened, nullptr) << error;
    ASSERT_TRUE(opened->runFrame(0));
    // At 375x667 points and two pixels a point, the frame is 750x1334.
    EXPECT_EQ(opened->lastFrame().width(), 750);
    EXPECT_EQ(opened->lastFrame().height(), 1334);
    EXPECT_EQ(ui::Application::shared().mainScreenBounds().size, (ui::Size{375, 667}));
    // The shell is dropped before the shared application is reset, so no screen size or window is
    // left behind for later tests.
    opened.reset();
    ui::Application::shared().reset();
}

TEST(ShellOptionsTest, ScreenSizesAreThePhonesOnly) {
    struct Case {
        const char* text;
        std::optional<ui::Size> expected;
    };
    // Only the listed phone sizes parse. A well-formed but unlisted size such as 100x100 yields
    // nullopt, as does malformed text.
    const Case cases[] = {
        {"320x568", ui::Size{320, 568}},
        {"320x480", ui::Size{320, 480}},
        {"375x667", ui::Size{375, 667}},
        {"414x736", ui::Size{414, 736}},
        {"100x100", std::nullopt},
        {"320", std::nullopt},
        {"x568", std::nullopt},
        {"320x568x2", std::nullopt},
        {"", std::nullopt},
        {"-320x568", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::ShellOptions::parseScreenSize(c.text), c.expected) << c.text;
    }
}

// At a desk the date picker turns with the mouse wheel over a wheel, and, once clicked, with the
// arrow keys: up and down turn the chosen wheel, left and right choose another. It shows no
// on-screen keyboard.
TEST_F(ShellTest, TheDatePickerTurnsWithTheMouseWheelAndTheArrowKeys) {
    foundation::DateFormatter format("yyyy-MM-dd HH:mm");
    // Fixing the current time makes the wheels start at 2026-12-12 09:30.
    foundation::Date::setNowForTesting(*format.parse("2026-12-12 09:30"));
    auto picker = ui::DatePicker::create({10, 368, 300, 180});
    picker->setLocale("zh_CN");
    int changes = 0;
    picker->addTarget(ui::ControlEvent::ValueChanged, [&](ui::Control&) { ++changes; });
    window->addSubview(picker);
    // The y value of 458 is the picker's vertical middle (368 + 180/2). The x value picks the
    // wheel: 80 is the day, 200 the hour and 280 the minute.
    auto turn = [&](double x, float notches) {
        wheel({x, 458}, 0, notches);
        frame();
    };
    auto shown = [&] { return format.format(picker->date()); };

    turn(80, -3);  // the day wheel, towards the person: later days
    EXPECT_EQ(shown(), "2026-12-15 09:30");
    turn(280, 1);  // the minute wheel, away: an earlier minute
    EXPECT_EQ(shown(), "2026-12-15 09:29");
    turn(280, 0.5);  // half a notch turns nothing yet
    turn(280, 0.5);
    EXPECT_EQ(shown(), "2026-12-15 09:28");
    // Three changes are counted, one for each turn that changed the date. The first half notch
    // changed nothing.
    EXPECT_EQ(changes, 3);

    click({200, 458});  // the hour wheel's middle row: it takes the focus
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_TRUE(picker->isFirstResponder());
    EXPECT_FALSE(window->isKeyboardShown());
    // Traced: the hour wheel is chosen. Down twice takes 09 to 11. Right chooses minutes, and up
    // takes 28 to 27. Left twice chooses days, and down takes 15 to 16, giving 2026-12-16 11:27.
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    key(SDLK_RIGHT);
    key(SDLK_UP);
    key(SDLK_LEFT);
    key(SDLK_LEFT);
    key(SDLK_DOWN);
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(shown(), "2026-12-16 11:27");
    // The real clock is restored so later tests do not see the fixed date.
    foundation::Date::resetNowForTesting();
}

}  // namespace
