/*
 * Tests the shared application object: life-cycle events reaching a recording delegate, what
 * terminate and reset release, URL handling in both directions, the bounded record of opened URLs
 * and the main screen size. All tests use the one shared instance. The fixture resets it after
 * each test, and some tests rely on that starting state, such as having no delegate.
 */
#include "ui/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/RecentRecord.h"
#include "foundation/RunLoop.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

using ui::Application;

// Logs each callback as a string in call order so a test can compare the whole sequence. launch
// answers launchAnswer, and openURL accepts only URLs starting with "wx".
class RecordingDelegate : public ui::ApplicationDelegate {
  public:
    bool didFinishLaunching() override {
        events.push_back("launched");
        return launchAnswer;
    }
    void didBecomeActive() override { events.push_back("active"); }
    void willResignActive() override { events.push_back("resign"); }
    void didEnterBackground() override { events.push_back("background"); }
    void willEnterForeground() override { events.push_back("foreground"); }
    void willTerminate() override { events.push_back("terminate"); }
    bool openURL(const std::string& url, const std::string& source) override {
        events.push_back("open " + url + " from " + source);
        return url.starts_with("wx");
    }

    std::vector<std::string> events;
    bool launchAnswer = true;
};

class ApplicationTest : public ::testing::Test {
  protected:
    // The application is process-wide, so without this reset a delegate, window or opened URL from
    // one test would carry into the next.
    void TearDown() override { Application::shared().reset(); }

    // A reference, so every call acts on the shared state that TearDown clears.
    Application& app_ = Application::shared();
};

TEST_F(ApplicationTest, LaunchFinishesThenBecomesActiveAndEventsReachTheDelegate) {
    auto delegate = std::make_shared<RecordingDelegate>();
    delegate->launchAnswer = false;
    // launch returns the delegate's answer, false here, yet the expected log below still shows the
    // app becoming active.
    EXPECT_FALSE(app_.launch(delegate));
    // Going to the background logs "resign" then "background", and coming back logs "foreground"
    // then "active", giving the seven events checked below.
    app_.enterBackground();
    app_.enterForeground();
    EXPECT_EQ(app_.delegate(), delegate);
    app_.terminate();
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"launched", "active", "resign", "background", "foreground",
                                        "active", "terminate"}));
}

// Ending, the application lets go of its screens and of the run loop's pending work at once,
// while everything they may reach still stands, rather than at the process's teardown.
TEST_F(ApplicationTest, TerminatingReleasesTheWindowTheDelegateAndThePendingWork) {
    auto delegate = std::make_shared<RecordingDelegate>();
    app_.launch(delegate);
    auto window = ui::Window::create({0, 0, 320, 568});
    window->makeKeyAndVisible();
    // The int is captured by both the timer and the posted block, so it expires only once both
    // pieces of pending work are dropped.
    auto screen = std::make_shared<int>(0);
    foundation::RunLoop::main().scheduleTimer(30, false, [screen](foundation::Timer&) {});
    foundation::RunLoop::main().post([screen] {});
    std::weak_ptr<ui::Window> weakWindow = window;
    std::weak_ptr<int> held = screen;
    // After the test's own references are dropped, the only owners left are the application, the
    // window hierarchy and the run loop, so the expiries below show that terminate let go.
    window.reset();
    screen.reset();
    app_.terminate();
    EXPECT_EQ(delegate->events.back(), "terminate");
    EXPECT_FALSE(app_.delegate());
    EXPECT_TRUE(weakWindow.expired());
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(foundation::RunLoop::main().pendingCount(), 0u);
}

TEST_F(ApplicationTest, IncomingURLsGetTheDelegatesAnswer) {
    // Before any launch there is no delegate, so the call answers false.
    EXPECT_FALSE(app_.handleOpenURL("wx123://pay", "x")) << "no delegate, nobody handles it";
    auto delegate = std::make_shared<RecordingDelegate>();
    app_.launch(delegate);
    EXPECT_TRUE(app_.handleOpenURL("wx123://pay", "com.tencent.xin"));
    // The empty source still reaches the delegate, giving "from " with nothing after it.
    EXPECT_FALSE(app_.handleOpenURL("other://", ""));
    EXPECT_EQ(delegate->events.back(), "open other:// from ");
}

TEST_F(ApplicationTest, OpenedURLsAreRecordedAndGranted) {
    EXPECT_TRUE(app_.openURL("telprompt:4000000000"));
    EXPECT_TRUE(app_.openURL("prefs:root=LOCATION_SERVICES"));
    EXPECT_EQ(app_.openedURLs(),
              (std::vector<std::string>{"telprompt:4000000000", "prefs:root=LOCATION_SERVICES"}));
}

TEST_F(ApplicationTest, ALongRunKeepsOnlyTheLatestOpenedURLs) {
    constexpr int kOpened = 1000;
    for (int i = 0; i < kOpened; ++i) {
        EXPECT_TRUE(app_.openURL("tel:" + std::to_string(i)));
    }
    const auto& opened = app_.openedURLs();
    ASSERT_FALSE(opened.empty());
    EXPECT_LE(opened.size(), foundation::RecentRecord<std::string>::kDefaultCapacity);
    EXPECT_EQ(opened.back(), "tel:999");
    // With N entries kept, the oldest is tel:(1000 - N); if 100 were kept, the front would be
    // tel:900 and the back tel:999.
    EXPECT_EQ(opened.front(), "tel:" + std::to_string(kOpened - opened.size()))
        << "oldest first, without gaps";
}

TEST_F(ApplicationTest, TheScreenSizeShapesNewScreensAndRefusesEmptySizes) {
    app_.setMainScreenSize({375, 667});
    // A zero width is refused, leaving 375 by 667 in place.
    app_.setMainScreenSize({0, 100});
    EXPECT_EQ(app_.mainScreenBounds(), (ui::Rect{0, 0, 375, 667}));
    EXPECT_EQ(ui::ViewController::create()->view()->frame(), (ui::Rect{0, 0, 375, 667}));
}

TEST_F(ApplicationTest, ResetForgetsEverything) {
    std::weak_ptr<ui::ApplicationDelegate> delegate;
    std::weak_ptr<ui::Window> window;
    {
        auto made = std::make_shared<RecordingDelegate>();
        delegate = made;
        app_.launch(made);
        auto key = ui::Window::create({0, 0, 320, 568});
        key->makeKeyAndVisible();
        window = key;
    }
    app_.openURL("http://example.com");
    app_.setMainScreenSize({375, 667});
    app_.setShortVersionString("2.3");
    app_.reset();
    EXPECT_TRUE(delegate.expired());
    EXPECT_TRUE(window.expired());
    EXPECT_TRUE(app_.openedURLs().empty());
    // Reset restores the defaults: a 320 by 568 screen and version "1.0".
    EXPECT_EQ(app_.mainScreenBounds(), (ui::Rect{0, 0, 320, 568}));
    EXPECT_EQ(app_.shortVersionString(), "1.0");
}

}  // namespace
