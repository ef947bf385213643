// The mouse in the window as a person at a desk uses it: double clicks, clicks during a screen's
// slide, the wheel over nested scroll views, and a press left open when the window goes away.
// Everything goes in as SDL events through the shell's frame, on the run loop's virtual clock.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "TouchRecorder.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/TapCounter.h"
#include "ui/TouchHold.h"
#include "ui/WheelRouter.h"

namespace {

using ui::Point;

using shell_test_support::ShellFixture;
using shell_test_support::TouchRecorder;

// Counts the rests a scroll view reports, which a pager takes for a page turned.
class RestCounter : public ui::ScrollViewDelegate {
  public:
    void scrollViewDidEndDecelerating(ui::ScrollView&) override { ++rests; }
    int rests = 0;
};

class PointerInputTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        open();
    }

    // Two clicks in a row as the desktop counts them, delivered in one frame.
    void doubleClick(Point at) {
        click(at, 1);
        click(at, 2);
        frame();
    }
};

// The desktop's own double-click time decides, not the phone's: a slow second click that the
// desktop counts as the second is one, and a quick one it counts anew is not.
TEST_F(PointerInputTest, EachClickCarriesTheDesktopsClickCount) {
    auto log = TouchRecorder::create({0, 100, 320, 100});
    window->addSubview(log);
    const Point at{100, 150};
    click(at, 1);
    frame();
    loop.advance(2 * ui::TapCounter::kMaximumInterval);
    click(at, 2);
    frame();
    click(at, 1);
    frame();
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
    click(kNext.center());
    ASSERT_TRUE(shell->runFrame(0));
    EXPECT_EQ(navigation->viewControllers().size(), 5U) << "once the slide has ended";
}

// A slow double click on a search result: its first click brings back the home, and the
// second, which the desktop counts as the second, lands on the home's map after the slide. There
// it is a first click, and the desktop's next click is the second.
TEST_F(PointerInputTest, AClickOnTheScreenThatTheLastClickOpenedStartsItsCountAgain) {
    auto map = TouchRecorder::create({0, 100, 320, 300});
    auto home = ui::ViewController::create();
    home->view()->addSubview(map);
    auto results = ui::ViewController::create();
    auto navigation = ui::NavigationController::create(home);
    navigation->push(results, false);
    window->setRootViewController(navigation);
    auto result = ui::Button::create(ui::ButtonType::Custom, {0, 100, 320, 300});
    result->addTarget(ui::ControlEvent::TouchUpInside,
                      [&](ui::Control&) { navigation->pop(true); });
    results->view()->addSubview(result);

    const Point at{160, 250};
    click(at, 1);
    frame();
    ASSERT_EQ(navigation->topViewController(), home);
    loop.advance(ui::TouchHold::kTransitionSeconds);
    click(at, 2);
    frame();
    click(at, 3);
    frame();
    EXPECT_EQ(map->events, (std::vector<std::string>{"began 160,250", "ended 160,250",
                                                     "began 160,250 x2", "ended 160,250 x2"}));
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
            windowEvent(*c.windowEvent);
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
    frame();
    EXPECT_EQ(form->contentOffset().y, 2 * ui::WheelRouter::kStep);
    EXPECT_EQ(pager->contentOffset().x, 0);
    EXPECT_EQ(rests->rests, 0) << "no page turned, so no estimate is asked again";

    wheel({160, 150}, 1, 0);  // sideways: the pager turns a page
    frame();
    EXPECT_EQ(pager->contentOffset().x, 320);
    EXPECT_EQ(rests->rests, 1);

    form->setContentOffset({0, 0});
    wheel({160, 150}, 0, 1);  // away from the person at the top: nothing can move that way
    frame();
    wheel({160, 150}, -1, 0);
    frame();
    wheel({160, 150}, -1, 0);  // back to the first page, then nothing left to turn
    frame();
    EXPECT_EQ(form->contentOffset().y, 0);
    EXPECT_EQ(pager->contentOffset().x, 0);
    EXPECT_EQ(rests->rests, 2);
}

}  // namespace
