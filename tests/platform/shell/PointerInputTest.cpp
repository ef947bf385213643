// The mouse in the window as a person at a desk uses it: double clicks, clicks during a screen's
// slide, the wheel over nested scroll views, and a press left open when the window goes away.
// Everything goes in as SDL events through the shell's frame, on the run loop's virtual clock.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "TouchRecorder.h"
#include "foundation/RunLoop.h"
#include "shell/Shell.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/TapCounter.h"
#include "ui/TouchHold.h"
#include "ui/Window.h"

namespace {

using ui::Point;

using shell_test_support::TouchRecorder;

// Counts the rests a scroll view reports, which a pager takes for a page turned.
class RestCounter : public ui::ScrollViewDelegate {
  public:
    void scrollViewDidEndDecelerating(ui::ScrollView&) override { ++rests; }
    int rests = 0;
};

class PointerInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        loop.reset();
        loop.useVirtualClock();
        ui::Application::shared().reset();
        window->makeKeyAndVisible();
        std::string error;
        shell::ShellOptions options;
        options.showsStatusBar = false;
        shell = shell::Shell::open(options, error);
        ASSERT_NE(shell, nullptr) << error;
    }

    void TearDown() override {
        shell.reset();
        ui::Application::shared().reset();
        loop.reset();
    }

    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    void button(Uint32 type, Point at, Uint8 clicks = 1) {
        SDL_Event event{};
        Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button = SDL_MouseButtonEvent{type,
                                            0,
                                            shell->windowId(),
                                            0,
                                            SDL_BUTTON_LEFT,
                                            state,
                                            clicks,
                                            0,
                                            static_cast<Sint32>(at.x),
                                            static_cast<Sint32>(at.y)};
        push(event);
    }

    // The left button held (`held`) or not, as SDL reports it with each motion.
    void motion(Point to, bool held) {
        SDL_Event event{};
        event.motion = SDL_MouseMotionEvent{SDL_MOUSEMOTION,
                                            0,
                                            shell->windowId(),
                                            0,
                                            held ? SDL_BUTTON_LMASK : 0u,
                                            static_cast<Sint32>(to.x),
                                            static_cast<Sint32>(to.y),
                                            0,
                                            0};
        push(event);
    }

    // Two clicks in a row as the desktop counts them, delivered in one frame.
    void doubleClick(Point at) {
        button(SDL_MOUSEBUTTONDOWN, at, 1);
        button(SDL_MOUSEBUTTONUP, at, 1);
        button(SDL_MOUSEBUTTONDOWN, at, 2);
        button(SDL_MOUSEBUTTONUP, at, 2);
        ASSERT_TRUE(shell->runFrame(0));
    }

    void wheel(Point at, float notchesX, float notchesY) {
        SDL_Event event{};
        event.wheel.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = shell->windowId();
        event.wheel.preciseX = notchesX;
        event.wheel.preciseY = notchesY;
        event.wheel.mouseX = static_cast<Sint32>(at.x);
        event.wheel.mouseY = static_cast<Sint32>(at.y);
        push(event);
        ASSERT_TRUE(shell->runFrame(0));
    }

    foundation::RunLoop& loop = foundation::RunLoop::main();
    std::shared_ptr<ui::Window> window = ui::Window::create({0, 0, 320, 568});
    std::unique_ptr<shell::Shell> shell;
};

// The desktop's own double-click time decides, not the phone's: a slow second click that the
// desktop counts as the second is one, and a quick one it counts anew is not.
TEST_F(PointerInputTest, EachClickCarriesTheDesktopsClickCount) {
    auto log = TouchRecorder::create({0, 100, 320, 100});
    window->addSubview(log);
    auto click = [&](Uint8 clicks) {
        button(SDL_MOUSEBUTTONDOWN, {100, 150}, clicks);
        button(SDL_MOUSEBUTTONUP, {100, 150}, clicks);
        ASSERT_TRUE(shell->runFrame(0));
    };
    click(1);
    loop.advance(2 * ui::TapCounter::kMaximumInterval);
    click(2);
    click(1);
    EXPECT_EQ(log->events,
              (std::vector<std::string>{"began 100,150", "ended 100,150", "began 100,150 x2",
                                        "ended 100,150 x2", "began 100,150", "ended 100,150"}));
}

// A stack of screens that each carry a button "next" at one place, which pushes another such
// screen: a second click on that place would open a second screen if it reached one.
class DoubleClickNavigationTest : public PointerInputTest {
  protected:
    void SetUp() override {
        PointerInputTest::SetUp();
        navigation = ui::NavigationController::create();
        navigation->setViewControllers({screen(), screen(), screen()}, false);
        window->setRootViewController(navigation);
    }

    std::shared_ptr<ui::ViewController> screen() {
        auto controller = ui::ViewController::create();
        auto next = ui::Button::create(ui::ButtonType::Custom, kNext);
        next->addTarget(ui::ControlEvent::TouchUpInside,
                        [this](ui::Control&) { navigation->push(screen(), true); });
        controller->view()->addSubview(next);
        return controller;
    }

    inline static const ui::Rect kNext{60, 200, 200, 60};
    std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(DoubleClickNavigationTest, ADoubleClickOnABackButtonGoesBackOneScreen) {
    window->layoutIfNeeded();
    doubleClick(navigation->navigationBar()->backButton()->frameInWindow().center());
    EXPECT_EQ(navigation->viewControllers().size(), 2U);
}

TEST_F(DoubleClickNavigationTest, ADoubleClickOnAButtonOpensOneScreenAndTheNextClickWorksAfter) {
    doubleClick(kNext.center());
    EXPECT_EQ(navigation->viewControllers().size(), 4U);
    loop.advance(ui::TouchHold::kTransitionSeconds);
    button(SDL_MOUSEBUTTONDOWN, kNext.center());
    button(SDL_MOUSEBUTTONUP, kNext.center());
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(navigation->viewControllers().size(), 5U) << "once the slide has ended";
}

// A press whose release the window never sees: the window went away in between, or the button
// came up elsewhere. The press ends cancelled, and no later motion moves anything.
TEST_F(PointerInputTest, APressLeftOpenWhenTheWindowGoesAwayIsCancelled) {
    struct Case {
        const char* name;
        std::optional<SDL_WindowEventID> windowEvent;
        bool heldAfter;
    };
    const Case cases[] = {
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, true},
        {"hidden", SDL_WINDOWEVENT_HIDDEN, true},
        {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, true},
        {"released elsewhere", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = TouchRecorder::create({0, 100, 320, 300});
        window->addSubview(log);
        button(SDL_MOUSEBUTTONDOWN, {160, 300});
        if (c.windowEvent) {
            SDL_Event event{};
            event.window.type = SDL_WINDOWEVENT;
            event.window.windowID = shell->windowId();
            event.window.event = static_cast<Uint8>(*c.windowEvent);
            push(event);
        }
        motion({160, 150}, c.heldAfter);
        motion({160, 120}, c.heldAfter);
        ASSERT_TRUE(shell->runFrame(0));
        EXPECT_EQ(log->events, (std::vector<std::string>{"began 160,300", "cancelled 160,300"}));
        log->removeFromSuperview();
    }
}

// An order form: a form that scrolls up and down around a pager of pictures that turns sideways.
TEST_F(PointerInputTest, TheWheelOverASidewaysPagerScrollsTheFormAndTurnsNoPage) {
    auto form = ui::ScrollView::create({0, 64, 320, 504});
    form->setContentSize({320, 2000});
    auto pager = ui::ScrollView::create({0, 0, 320, 220});
    pager->setPagingEnabled(true);
    pager->setContentSize({3 * 320, 220});
    auto rests = std::make_shared<RestCounter>();
    pager->setDelegate(rests);
    form->addSubview(pager);
    window->addSubview(form);

    wheel({160, 150}, 0, -2);  // towards the person: further down the form
    EXPECT_EQ(form->contentOffset().y, 2 * shell::InputRouter::kWheelStep);
    EXPECT_EQ(pager->contentOffset().x, 0);
    EXPECT_EQ(rests->rests, 0) << "no page turned, so no estimate is asked again";

    wheel({160, 150}, 1, 0);  // sideways: the pager turns a page
    EXPECT_EQ(pager->contentOffset().x, 320);
    EXPECT_EQ(rests->rests, 1);

    form->setContentOffset({0, 0});
    wheel({160, 150}, 0, 1);  // away from the person at the top: nothing can move that way
    wheel({160, 150}, -1, 0);
    wheel({160, 150}, -1, 0);  // back to the first page, then nothing left to turn
    EXPECT_EQ(form->contentOffset().y, 0);
    EXPECT_EQ(pager->contentOffset().x, 0);
    EXPECT_EQ(rests->rests, 2);
}

}  // namespace
