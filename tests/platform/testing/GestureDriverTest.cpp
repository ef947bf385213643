/*
 * Launches a small app through the AppDriver and checks that its swipes, taps, scrolls, key
 * presses, waits and location changes reach real views as a finger or device would. GestureApp's
 * window shows one GestureScreen: a TouchPad that records touch points, a text field whose
 * StubbornDelegate refuses to end editing, and a table of numbered rows. The fixture launches a
 * fresh app before each test, and every test reads back what those views recorded through
 * app->screen. Timing checks compare main run loop clock readings taken before and after a driver
 * call.
 */
#include <gtest/gtest.h>

#include <optional>

#include "foundation/RunLoop.h"
#include "map/DeviceLocation.h"
#include "map/LocationService.h"
#include "testing/AppDriver.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

using uitest::AppDriver;
using uitest::Direction;
using uitest::Key;
using uitest::Selector;

// A panel that keeps the touches it receives, in window coordinates.
class TouchPad : public ui::View {
  public:
    // The constructor is private, so a pad is only ever made here and always lives in a
    // shared_ptr, the form addSubview receives.
    static std::shared_ptr<TouchPad> create(const ui::Rect& frame) {
        return std::shared_ptr<TouchPad>(new TouchPad(frame));
    }
    // Each list grows by one window-space point per callback and is never cleared by the pad
    // itself, so tests clear or size-check them between gestures.
    std::vector<ui::Point> began, moved, ended;

    void touchesBegan(const ui::Touch& touch) override { began.push_back(touch.windowLocation); }
    void touchesMoved(const ui::Touch& touch) override { moved.push_back(touch.windowLocation); }
    void touchesEnded(const ui::Touch& touch) override { ended.push_back(touch.windowLocation); }

  private:
    explicit TouchPad(const ui::Rect& frame) : View(frame) {}
};

// A field whose screen keeps editing unless told otherwise, and counts its returns and ends.
class StubbornDelegate : public ui::TextFieldDelegate {
  public:
    int returns = 0;
    int ends = 0;
    // Always refuses, so any path that asks before ending editing leaves the field editing, and
    // only a path that skips the question can raise ends.
    bool textFieldShouldEndEditing(ui::TextField&) override { return false; }
    void textFieldDidEndEditing(ui::TextField&) override { ++ends; }
    // Counts each return and answers true; the test shows the field still editing afterwards, so
    // this answer alone does not end editing.
    bool textFieldShouldReturn(ui::TextField&) override {
        ++returns;
        return true;
    }
};

// Numbered rows, forty unless told otherwise.
class Rows : public ui::TableViewDataSource {
  public:
    int count = 40;
    int numberOfRows(ui::TableView&, int) override { return count; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override {
        // Cells are reused under the "Cell" identifier and created only when none is free, so the
        // label text is set on every call rather than at creation.
        auto cell = table.dequeueReusableCell("Cell");
        if (!cell) {
            cell = ui::TableViewCell::create(ui::TableViewCellStyle::Default, "Cell");
        }
        // Row numbers are zero-based, so the default forty rows read 第0行 to 第39行 and 第40行 never
        // exists.
        cell->textLabel()->setText("第" + std::to_string(path.row) + "行");
        return cell;
    }
};

// The top half holds a touch pad and a field; the bottom half a list.
class GestureScreen : public ui::ViewController {
  public:
    // The frames stack down the screen: pad from 0 to 200, field from 220 to 250, table from 268
    // to 568, and the tests pick tap and swipe points against these bands.
    std::shared_ptr<TouchPad> pad = TouchPad::create({0, 0, 320, 200});
    std::shared_ptr<ui::TextField> field = ui::TextField::create({20, 220, 280, 30});
    std::shared_ptr<StubbornDelegate> fieldDelegate = std::make_shared<StubbornDelegate>();
    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();

  protected:
    void viewDidLoad() override {
        pad->setAccessibilityIdentifier("pad");
        view()->addSubview(pad);
        field->setPlaceholder("备注");
        field->setDelegate(fieldDelegate);
        view()->addSubview(field);
        table = ui::TableView::create({0, 268, 320, 300});
        table->setDataSource(rows);
        view()->addSubview(table);
    }
};

class GestureApp : public ui::ApplicationDelegate {
  public:
    std::shared_ptr<GestureScreen> screen = ui::ViewController::make<GestureScreen>();
    bool didFinishLaunching() override {
        // The window fills the main screen bounds, and the member keeps it alive after launch
        // returns.
        window_ = ui::Window::create(ui::Application::shared().mainScreenBounds());
        window_->makeKeyAndVisible();
        window_->setRootViewController(screen);
        return true;
    }

  private:
    std::shared_ptr<ui::Window> window_;
};

class GestureDriverTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp stops the test body from running, so no test acts on an app that
    // failed to launch.
    void SetUp() override { ASSERT_TRUE(driver.launch(app)); }
    AppDriver driver;
    std::shared_ptr<GestureApp> app = std::make_shared<GestureApp>();
};

TEST_F(GestureDriverTest, ASwipeIsOneTouchSequenceToTheViewHitAtTouchDown) {
    auto& pad = *app->screen->pad;
    // The finger ends on the field, but the pad, hit at touch-down, follows it there.
    ASSERT_TRUE(driver.swipe(driver.screenPoint(50, 10), {160, 235}));
    // The start arrives as {160, 56.8}, which is 50% of 320 and 10% of 568, so screenPoint takes
    // percentages of the screen.
    ASSERT_EQ(pad.began, (std::vector<ui::Point>{{160, 56.8}}));
    // The finger travels straight down from 56.8 to 235, so the driver must send at least three
    // intermediate moves, each lower than the one before.
    ASSERT_GE(pad.moved.size(), 3u);
    for (std::size_t i = 1; i < pad.moved.size(); ++i) {
        EXPECT_GT(pad.moved[i].y, pad.moved[i - 1].y);
    }
    EXPECT_EQ(pad.ended, (std::vector<ui::Point>{{160, 235}}));
    // The field under the lift point gets nothing, because touches stay with the view hit at
    // touch-down.
    EXPECT_FALSE(app->screen->field->isFirstResponder());

    // A start outside the screen fails before any touch begins, so the pad still holds only its
    // first began point.
    EXPECT_FALSE(driver.swipe(ui::Point{-5, 10}, {100, 10}));  // off the screen
    EXPECT_EQ(pad.began.size(), 1u);
}

TEST_F(GestureDriverTest, ASwipeOnAViewStartsAtItsCentreAndRunsTowardsItsEdge) {
    auto& pad = *app->screen->pad;
    struct Case {
        Direction direction;
        double dx, dy;  // the sign of the move expected on each axis
    };
    for (const Case& c : {Case{Direction::Left, -1, 0}, Case{Direction::Right, 1, 0},
                          Case{Direction::Up, 0, -1}, Case{Direction::Down, 0, 1}}) {
        // Only began and ended are reset, because each pass checks exactly one of each.
        pad.began.clear();
        pad.ended.clear();
        ASSERT_TRUE(driver.swipe(Selector::byId("pad"), c.direction));
        ASSERT_EQ(pad.began.size(), 1u);
        ASSERT_EQ(pad.ended.size(), 1u);
        // The pad's frame {0, 0, 320, 200} puts its centre at {160, 100}.
        EXPECT_EQ(pad.began[0], (ui::Point{160, 100}));
        ui::Point move{pad.ended[0].x - pad.began[0].x, pad.ended[0].y - pad.began[0].y};
        // Reduces the move to -1, 0 or 1 per axis, so Left must be purely leftward with no
        // vertical drift.
        EXPECT_EQ(move.x > 0 ? 1 : move.x < 0 ? -1 : 0, c.dx);
        EXPECT_EQ(move.y > 0 ? 1 : move.y < 0 ? -1 : 0, c.dy);
        // Well across the view, and still on it.
        EXPECT_GT(std::abs(move.x) + std::abs(move.y), 80);
        EXPECT_TRUE(pad.frame().contains(pad.ended[0]));
    }
    // An id that matches no view returns false instead of swiping somewhere.
    EXPECT_FALSE(driver.swipe(Selector::byId("nothing"), Direction::Left));
}

TEST_F(GestureDriverTest, TapsAtAPointReachWhatIsThere) {
    // 41.4% of 568 is about 235.2, inside the field's band from 220 to 250.
    ASSERT_TRUE(driver.tapAt(driver.screenPoint(50, 41.4)));  // on the field
    EXPECT_TRUE(app->screen->field->isFirstResponder());
    // {10, 10} lies inside the pad, whose ended list is fresh in this test, so its single entry is
    // this tap's lift.
    ASSERT_TRUE(driver.tapAt({10, 10}));
    EXPECT_EQ(app->screen->pad->ended, (std::vector<ui::Point>{{10, 10}}));
    // A y of 600 lies below the 568-high screen, so the tap fails.
    EXPECT_FALSE(driver.tapAt({10, 600}));
}

TEST_F(GestureDriverTest, ScrollsUntilARowShowsInEitherDirection) {
    auto& table = *app->screen->table;
    EXPECT_FALSE(driver.isTextVisible("第30行"));
    ASSERT_TRUE(driver.scrollUntilVisible(Selector::byText("第30行"), Direction::Down));
    EXPECT_GT(table.contentOffset().y, 0);
    // Scrolling up until row 0 shows brings the offset back to exactly zero.
    ASSERT_TRUE(driver.scrollUntilVisible(Selector::byText("第0行"), Direction::Up));
    EXPECT_EQ(table.contentOffset().y, 0);

    // Past the end the content stops moving, and the search gives up after the timeout.
    double start = foundation::RunLoop::main().now();
    // The search scrolls to the end, finds no row 40 and waits out the one-second timeout before
    // returning false.
    EXPECT_FALSE(driver.scrollUntilVisible(Selector::byText("第40行"), Direction::Down, 1.0));
    // The offset is pinned at its maximum rather than overshooting.
    EXPECT_EQ(table.contentOffset(), table.maxContentOffset());
    EXPECT_GE(foundation::RunLoop::main().now() - start, 1.0);
}

TEST_F(GestureDriverTest, ScrollingWaitsForRowsThatArriveLater) {
    auto& screen = *app->screen;
    // The list first shrinks to twelve rows and settles, so the search starts against the shorter
    // list.
    screen.rows->count = 12;
    screen.table->reloadData();
    driver.settle();
    // The next page comes while the list is already at its end.
    foundation::RunLoop::main().postAfter(0.5, [&screen] {
        // Half a second later the count rises to 40; row 39 is found only if the search keeps
        // scrolling after reaching the old end.
        screen.rows->count = 40;
        screen.table->reloadData();
    });
    ASSERT_TRUE(driver.scrollUntilVisible(Selector::byText("第39行"), Direction::Down));
}

TEST_F(GestureDriverTest, KeysReachTheFocusedFieldAndHidingTheKeyboardEndsEditingUnasked) {
    auto& field = *app->screen->field;
    // With no field focused, Enter has nowhere to go and reports false.
    EXPECT_FALSE(driver.pressKey(Key::Enter));  // nothing is being edited
    // The field is found by its placeholder text, and tapping it starts editing.
    ASSERT_TRUE(driver.tapText("备注"));
    ASSERT_TRUE(driver.typeText("abc"));
    ASSERT_TRUE(driver.pressKey(Key::Backspace));
    EXPECT_EQ(field.text(), "ab");
    // Enter reaches textFieldShouldReturn once, and the field keeps focus afterwards.
    ASSERT_TRUE(driver.pressKey(Key::Enter));
    EXPECT_EQ(app->screen->fieldDelegate->returns, 1);
    EXPECT_TRUE(field.isFirstResponder());

    // The delegate refuses to end editing when asked; a touch outside the field does not ask.
    EXPECT_TRUE(driver.hideKeyboard());
    // Editing ends and didEndEditing fires exactly once, so the delegate's refusal was never
    // consulted.
    EXPECT_FALSE(field.isFirstResponder());
    EXPECT_EQ(app->screen->fieldDelegate->ends, 1);
}

TEST_F(GestureDriverTest, WaitsUntilTheScreenStopsChanging) {
    auto label = ui::Label::create("0", {0, 0, 100, 20});
    app->screen->view()->addSubview(label);
    int frames = 0;
    // Ticks every 0.05 s and stops itself on the twentieth tick, so the label keeps changing for
    // about one second.
    auto ticker = foundation::RunLoop::main().scheduleTimer(
        0.05, true, [&frames, label](foundation::Timer& timer) {
            label->setText(std::to_string(++frames));
            if (frames == 20) {
                timer.invalidate();
            }
        });
    double start = foundation::RunLoop::main().now();
    // Returns true only once the label stops changing, hence all twenty frames and at least a
    // second on the clock.
    ASSERT_TRUE(driver.waitForAnimationToEnd());
    EXPECT_EQ(frames, 20);
    EXPECT_GE(foundation::RunLoop::main().now() - start, 1.0);

    // This timer never stops and changes the label on every tick, so a one-second wait must give
    // up and return false.
    auto forever = foundation::RunLoop::main().scheduleTimer(
        0.05, true, [label](foundation::Timer&) { label->setText(label->text() + "."); });
    EXPECT_FALSE(driver.waitForAnimationToEnd(1.0));
    forever->invalidate();
}

// Keeps the fixes a location service delivers.
class FixLog : public mapkit::LocationServiceDelegate {
  public:
    std::vector<mapkit::Coordinate> fixes;
    void didUpdateUserLocation(mapkit::LocationService&,
                               const mapkit::UserLocation& location) override {
        fixes.push_back(location.coordinate);
    }
};

TEST_F(GestureDriverTest, MovesTheDeviceThatRunningLocationServicesFollow) {
    const mapkit::Coordinate airport{31.1443, 121.8083};
    auto log = std::make_shared<FixLog>();
    auto service = mapkit::LocationService::create();
    service->setDelegate(log);
    service->start();
    // Advancing one second lets the started service deliver its first fix, which is not yet the
    // airport.
    driver.advance(1);
    ASSERT_EQ(log->fixes.size(), 1u);
    EXPECT_NE(log->fixes[0], airport);

    // setLocation updates DeviceLocation at once, and the running service reports it without any
    // clock advance, giving the second fix.
    driver.setLocation(airport);
    EXPECT_EQ(mapkit::DeviceLocation::current(), airport);
    ASSERT_EQ(log->fixes.size(), 2u);
    EXPECT_EQ(log->fixes[1], airport);
    service->stop();
}

}  // namespace
