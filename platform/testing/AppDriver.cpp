/*
 * Drives the application in-process through the shared platform singletons, which the constructor
 * and destructor reset. Taps and swipes go through the key window's touch entry points and are
 * followed by settle, which drains the main run loop and lays the window out. Views are found
 * through a new ViewQuery on the key window for each call, so results reflect the latest layout.
 * Time moves only through advance, which jumps the virtual clock or polls the real one in
 * kPollStep slices, and the waiting helpers loop over it. Most gestures first call
 * waitUntilTouchesAreTaken, so a running transition does not swallow them.
 */
#include "testing/AppDriver.h"

#include <algorithm>
#include <cmath>

#include "foundation/RunLoop.h"
#include "map/DeviceLocation.h"
#include "testing/WidgetGestures.h"
#include "ui/AlertView.h"
#include "ui/Animator.h"
#include "ui/Application.h"
#include "ui/DatePicker.h"
#include "ui/EditCommands.h"
#include "ui/FirstResponder.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Pasteboard.h"
#include "ui/ProgressHUD.h"
#include "ui/Responder.h"
#include "ui/ScrollView.h"
#include "ui/SideMenuController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"
#include "ui/WheelRouter.h"
#include "ui/Window.h"

namespace uitest {

namespace {

// Seconds per polling step, used by waitUntil, scrollUntilVisible and waitForAnimationToEnd, and
// as the longest slice advance runs on the real clock.
constexpr double kPollStep = 0.1;
// A swipe moves the finger in this many even steps, so that views following it see a drag.
constexpr int kSwipeSteps = 10;
// A swipe on a view ends this share of the view short of its edge, as a finger lifts early.
constexpr double kSwipeEdgeShare = 0.1;
// A scrolling swipe runs over the middle half of the scroll view.
constexpr double kScrollSwipeShare = 0.25;
// Enough swipes to go through any list a screen shows, without running forever on one that keeps
// loading more.
constexpr int kMaxScrollSwipes = 50;
// The accessibility identifier that marks the on-screen keyboard view; shownKeyboard searches for
// it.
const char* const kKeyboardId = "keyboard";

// Clears the process-wide state that one driver leaves behind, so the next one starts from an
// empty focus, animator, location, pasteboard, application and run loop.
void resetPlatform() {
    ui::FirstResponder::reset();
    ui::Animator::reset();
    mapkit::DeviceLocation::reset();
    ui::Pasteboard::setStore(nullptr);
    ui::Application::shared().reset();
    foundation::RunLoop::main().reset();
}

// The deepest controller on the screen and the navigation stack that holds it.
struct TopOfScreen {
    std::shared_ptr<ui::ViewController> screen;
    std::shared_ptr<ui::NavigationController> navigation;
};

// Goes down through presented controllers first, then a navigation stack's top, then a side menu's
// content, and stops at a controller that is none of these. The navigation kept is the last one
// passed on the way down: with a plain controller presented over a navigation stack's top, screen
// is the presented one and navigation is still that stack.
TopOfScreen topOfScreen(std::shared_ptr<ui::ViewController> controller) {
    TopOfScreen top;
    while (controller) {
        top.screen = controller;
        if (auto presented = controller->presentedViewController()) {
            controller = presented;
        } else if (auto navigation =
                       std::dynamic_pointer_cast<ui::NavigationController>(controller)) {
            top.navigation = navigation;
            controller = navigation->topViewController();
        } else if (auto menu = std::dynamic_pointer_cast<ui::SideMenuController>(controller)) {
            controller = menu->contentViewController();
        } else {
            break;
        }
    }
    return top;
}

std::shared_ptr<ui::Responder> focusedField() {
    return ui::FirstResponder::current();
}

// The on-screen keyboard of the window while it is shown.
std::shared_ptr<ui::View> shownKeyboard(const std::shared_ptr<ui::View>& view) {
    // A hidden view prunes its whole subtree, so a keyboard under a hidden ancestor counts as not
    // shown; the search is depth-first and returns the first match.
    if (!view || view->isHidden()) {
        return nullptr;
    }
    if (view->accessibilityIdentifier() == kKeyboardId) {
        return view;
    }
    for (const auto& child : view->subviews()) {
        if (auto found = shownKeyboard(child)) {
            return found;
        }
    }
    return nullptr;
}

Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
    }
    // Reached only for a value outside the four enumerators.
    return direction;
}

// A point at `share` of the way from the centre of `rect` to its edge in `direction`.
ui::Point towardsEdge(const ui::Rect& rect, Direction direction, double share) {
    // Example: rect (0, 0, 320, 568), Down, share 0.8 gives centre (160, 284) and y = 284 + 284 ×
    // 0.8 = 511.2.
    ui::Point centre = rect.center();
    switch (direction) {
        case Direction::Up:
            return {centre.x, centre.y - rect.height() / 2 * share};
        case Direction::Down:
            return {centre.x, centre.y + rect.height() / 2 * share};
        case Direction::Left:
            return {centre.x - rect.width() / 2 * share, centre.y};
        case Direction::Right:
            return {centre.x + rect.width() / 2 * share, centre.y};
    }
    return centre;
}

// Edges count as inside, so a point with x equal to maxX is accepted.
bool contains(const ui::Rect& rect, ui::Point point) {
    return point.x >= rect.minX() && point.x <= rect.maxX() && point.y >= rect.minY() &&
           point.y <= rect.maxY();
}

}  // namespace

AppDriver::AppDriver(ui::Size screen) {
    // The reset comes first so the virtual clock and screen size are set on fresh state.
    resetPlatform();
    foundation::RunLoop::main().useVirtualClock();
    ui::Application::shared().setMainScreenSize(screen);
}

AppDriver::~AppDriver() {
    resetPlatform();
    // Leaves the loop on the virtual clock, so a useRealClock call does not carry over to the next
    // driver.
    foundation::RunLoop::main().useVirtualClock();
}

void AppDriver::useRealClock() {
    // realClock_ decides how advance moves time.
    realClock_ = true;
    foundation::RunLoop::main().useRealClock();
}

bool AppDriver::launch(std::shared_ptr<ui::ApplicationDelegate> delegate) {
    bool launched = ui::Application::shared().launch(std::move(delegate));
    // Lets the launch's queued work and first layout run before returning, whatever launch
    // answered.
    settle();
    return launched;
}

ui::Window& AppDriver::window() const {
    // Dereferences the key window, so it needs a launched application with a key window.
    return *ui::Application::shared().keyWindow();
}

ViewQuery AppDriver::query() const {
    return ViewQuery(ui::Application::shared().keyWindow());
}

void AppDriver::settle() {
    auto& loop = foundation::RunLoop::main();
    // Layout follows the run, so frames read by queries reflect whatever the run changed.
    loop.runUntilIdle();
    if (auto key = ui::Application::shared().keyWindow()) {
        key->layoutIfNeeded();
    }
}

void AppDriver::advance(double seconds) {
    auto& loop = foundation::RunLoop::main();
    // The virtual clock jumps at once; the real clock runs in slices of at most kPollStep until
    // the time has passed, e.g. advance(0.25) runs slices of 0.1, 0.1 and 0.05.
    if (!realClock_) {
        loop.advance(seconds);
    } else {
        double end = loop.now() + seconds;
        while (loop.now() < end) {
            loop.runOnce(std::min(kPollStep, end - loop.now()));
        }
    }
    settle();
}

bool AppDriver::waitUntil(const std::function<bool()>& condition, double timeout) {
    settle();
    // A condition already true returns at once without moving time; with timeout 0 it is checked
    // only once.
    for (double waited = 0; !condition(); waited += kPollStep) {
        if (waited >= timeout) {
            return false;
        }
        advance(kPollStep);
    }
    return true;
}

void AppDriver::waitUntilTouchesAreTaken() {
    // Reread after each advance, because time running can start another hold; it loops until none
    // is left.
    for (double left = window().touchHoldSecondsLeft(); left > 0;
         left = window().touchHoldSecondsLeft()) {
        advance(left);
    }
}

std::shared_ptr<ui::View> AppDriver::find(const Selector& selector) const {
    return query().find(selector);
}

std::vector<std::string> AppDriver::visibleTexts() const {
    return query().visibleTexts();
}

std::string AppDriver::hierarchy() const {
    return query().hierarchy();
}

bool AppDriver::tap(const Selector& selector) {
    // Found after the wait: what a person taps is what the screen shows once it stands still.
    waitUntilTouchesAreTaken();
    auto view = find(selector);
    return view && tapView(*view);
}

bool AppDriver::tapView(const ui::View& view) {
    waitUntilTouchesAreTaken();
    auto q = query();
    // Refused when the view is covered (by an alert or the busy indicator, for instance), judged
    // by the same query that gives the tap point.
    if (!q.isVisibleOnTop(view)) {
        return false;
    }
    window().tap(q.tapPoint(view));
    settle();
    return true;
}

bool AppDriver::doubleTap(const Selector& selector) {
    waitUntilTouchesAreTaken();
    auto view = find(selector);
    auto q = query();
    // The view is found and checked on one query; doubleTapAt waits again, which returns at once
    // here.
    return view && q.isVisibleOnTop(*view) && doubleTapAt(q.tapPoint(*view));
}

bool AppDriver::typeText(const std::string& text) {
    auto field = focusedField();
    if (!field) {
        return false;
    }
    // One key press per character, as a person types: each passes the field's gate on its own.
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of a UTF-8 character: "é" starts with 0xC3, below 0xE0,
        // so its two bytes go in as one key press.
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        field->insertText(text.substr(i, length));
        i += length;
        // Settles after each character, so whatever reacts to one key runs before the next.
        settle();
    }
    return true;
}

void AppDriver::setClipboard(const std::string& text) {
    ui::Pasteboard::setText(text);
}

bool AppDriver::pasteText() {
    // Pastes through the edit commands rather than the focused field, and answers what the paste
    // answered.
    bool pasted = ui::EditCommands::paste();
    settle();
    return pasted;
}

bool AppDriver::eraseText(int characters) {
    auto field = focusedField();
    if (!field) {
        return false;
    }
    // Unlike typeText, the deletes run back to back with a single settle after them.
    for (int i = 0; i < characters; ++i) {
        field->deleteBackward();
    }
    settle();
    return true;
}

bool AppDriver::pressReturn() {
    auto field = focusedField();
    if (!field) {
        return false;
    }
    field->pressReturn();
    settle();
    return true;
}

bool AppDriver::pressKey(Key key) {
    switch (key) {
        case Key::Enter:
            return pressReturn();
        case Key::Backspace:
            return eraseText(1);
    }
    // Reached only for a value outside the enumerators.
    return false;
}

bool AppDriver::hideKeyboard() {
    auto key = ui::Application::shared().keyWindow();
    if (!key) {
        return false;
    }
    // Answers what endEditing answered, after the resulting work has run.
    bool ended = ui::FirstResponder::endEditing(*key, true);
    settle();
    return ended;
}

bool AppDriver::isKeyboardShown() const {
    return shownKeyboard(ui::Application::shared().keyWindow()) != nullptr;
}

ui::Rect AppDriver::touchableRect(const ui::View& view) const {
    ui::Rect rect = query().visibleRect(view);
    if (auto keyboard = shownKeyboard(ui::Application::shared().keyWindow())) {
        ui::Rect above = window().bounds();
        // The height is cut at the keyboard's top: with the keyboard's top at y 352, a view
        // spanning y 300 to 400 keeps only 300 to 352.
        above.size.height = keyboard->frameInWindow().minY();
        rect = rect.intersection(above);
    }
    return rect;
}

ui::Point AppDriver::screenPoint(double xPercent, double yPercent) const {
    ui::Size size = window().bounds().size;
    // Example: 50, 50 on a 320 × 568 window gives (160, 284). Values are not clamped, so shares
    // above 100 give points outside the window, which the gestures refuse.
    return {size.width * xPercent / 100, size.height * yPercent / 100};
}

bool AppDriver::tapAt(ui::Point point) {
    // The bounds check runs before waiting, so a refused tap lets no time run.
    if (!contains(window().bounds(), point)) {
        return false;
    }
    waitUntilTouchesAreTaken();
    window().tap(point);
    settle();
    return true;
}

bool AppDriver::doubleTapAt(ui::Point point) {
    if (!contains(window().bounds(), point)) {
        return false;
    }
    waitUntilTouchesAreTaken();
    // The second tap follows at once, without letting time run between: the pair is one double
    // tap on any clock.
    window().tap(point);
    window().tap(point);
    settle();
    return true;
}

bool AppDriver::swipe(ui::Point from, ui::Point to) {
    // Only the start is checked; the end point may lie outside the window.
    if (!contains(window().bounds(), from)) {
        return false;
    }
    waitUntilTouchesAreTaken();
    auto& target = window();
    target.touchDown(from);
    // Settles after touch-down, so the view hit sees the touch begin before any move.
    settle();
    for (int step = 1; step <= kSwipeSteps; ++step) {
        // Steps 1 to 10 give shares 0.1 to 1.0, so the last move lands on `to`: from (160, 284) to
        // (160, 84) the first move is at y 264.
        double done = static_cast<double>(step) / kSwipeSteps;
        target.touchMove({from.x + (to.x - from.x) * done, from.y + (to.y - from.y) * done});
        settle();
    }
    target.touchUp(to);
    settle();
    return true;
}

bool AppDriver::swipe(const Selector& selector, Direction direction) {
    waitUntilTouchesAreTaken();
    auto view = find(selector);
    if (!view) {
        return false;
    }
    ui::Rect rect = touchableRect(*view);
    if (rect.isEmpty()) {
        return false;
    }
    // Ends at 0.9 of the way from the centre to the edge.
    return swipe(rect.center(), towardsEdge(rect, direction, 1 - kSwipeEdgeShare));
}

bool AppDriver::swipe(Direction direction) {
    ui::Rect screen = touchableRect(window());
    // Ends at 0.8 of the way from the centre to the edge, over the part of the window above the
    // keyboard.
    return swipe(screen.center(), towardsEdge(screen, direction, 1 - 2 * kSwipeEdgeShare));
}

std::shared_ptr<ui::ScrollView> AppDriver::largestScrollView() const {
    std::shared_ptr<ui::ScrollView> largest;
    double largestArea = 0;
    // The largest touchable area wins; because the comparison is strict, ties keep the earlier
    // view in visibleViews order. The result is null when no enabled scroll view has any touchable
    // area.
    for (const auto& view : query().visibleViews()) {
        auto scrollView = std::dynamic_pointer_cast<ui::ScrollView>(view);
        if (!scrollView || !scrollView->isScrollEnabled()) {
            continue;
        }
        ui::Rect rect = touchableRect(*scrollView);
        double area = rect.isEmpty() ? 0 : rect.width() * rect.height();
        if (area > largestArea) {
            largest = scrollView;
            largestArea = area;
        }
    }
    return largest;
}

bool AppDriver::swipeToScroll(const ui::ScrollView& scrollView, Direction direction) {
    ui::Rect rect = touchableRect(scrollView);
    Direction finger = opposite(direction);
    // Starts halfway towards the edge in `direction` and ends halfway towards the opposite edge:
    // Down on a rect at y 0 and 568 tall goes from y 426 to y 142, so the finger moves up.
    return swipe(towardsEdge(rect, direction, kScrollSwipeShare * 2),
                 towardsEdge(rect, finger, kScrollSwipeShare * 2));
}

bool AppDriver::scrollUntilVisible(const Selector& selector, Direction direction, double timeout) {
    settle();
    double waited = 0;
    // Only swipes that moved the content count against kMaxScrollSwipes; the time spent polling at
    // dead ends is added up across the whole call and is never reset by a swipe that moved.
    for (int swipes = 0; swipes < kMaxScrollSwipes;) {
        waitUntilTouchesAreTaken();
        if (isVisible(selector)) {
            return true;
        }
        auto scrollView = largestScrollView();
        // Taken before the swipe, so movement is judged by the change in offset.
        ui::Point before = scrollView ? scrollView->contentOffset() : ui::Point{};
        if (scrollView && swipeToScroll(*scrollView, direction) &&
            scrollView->contentOffset() != before) {
            ++swipes;
            continue;
        }
        // At the end of the content: more may still be loading.
        if (waited >= timeout) {
            return false;
        }
        advance(kPollStep);
        waited += kPollStep;
    }
    // Reached after kMaxScrollSwipes swipes that moved the content.
    return isVisible(selector);
}

bool AppDriver::waitForAnimationToEnd(double timeout) {
    settle();
    // With timeout 0 the loop never runs and the answer is false; otherwise at least one poll step
    // always passes.
    for (double waited = 0; waited < timeout; waited += kPollStep) {
        // Sampled before each step, so a redraw is judged over exactly that step.
        auto generation = ui::View::displayGeneration();
        advance(kPollStep);
        // Endless animations (a waiting spinner) move the picture with the clock for ever; only
        // what ends is waited for then.
        bool redrawn =
            ui::View::displayGeneration() != generation && !ui::Animator::isAnimatingDisplay();
        if (!ui::Animator::hasRunningAnimations() && !redrawn) {
            return true;
        }
    }
    return false;
}

bool AppDriver::turnWheel(const Selector& over, Direction direction, int notches) {
    auto view = find(over);
    auto q = query();
    if (!view || !q.isVisibleOnTop(*view)) {
        return false;
    }
    // In notches as the wheel reports them: turned towards the person shows what lies below.
    ui::Point turn;
    switch (direction) {
        case Direction::Up:
            // Up sends +1 on the vertical axis and Down −1; Left sends −1 and Right +1 on the
            // horizontal.
            turn = {0, 1};
            break;
        case Direction::Down:
            turn = {0, -1};
            break;
        case Direction::Left:
            turn = {-1, 0};
            break;
        case Direction::Right:
            turn = {1, 0};
            break;
    }
    // The pointer stays at the view's tap point for every notch; with notches ≤ 0 nothing is sent
    // and the answer is still true.
    ui::Point pointer = q.tapPoint(*view);
    for (int notch = 0; notch < notches; ++notch) {
        ui::WheelRouter::turn(window(), pointer, turn.x, turn.y);
        settle();
    }
    return true;
}

void AppDriver::setLocation(const mapkit::Coordinate& position) {
    // Settles so location updates run before returning.
    mapkit::DeviceLocation::set(position);
    settle();
}

bool AppDriver::pressAlertButton(const std::string& title) {
    waitUntilTouchesAreTaken();
    auto q = query();
    // Panels are alerts and action sheets matched by class name. A button with the title counts
    // only inside one of them, so a same-titled button on the screen behind is skipped; the first
    // match in top-to-bottom order is tapped.
    auto panels = q.matches(Selector::byClass("UIAlertView"));
    auto sheets = q.matches(Selector::byClass("UIActionSheet"));
    panels.insert(panels.end(), sheets.begin(), sheets.end());
    for (const auto& view : q.matches(Selector::byText(title))) {
        if (view->className() != "UIButton") {
            continue;
        }
        bool insidePanel = std::any_of(panels.begin(), panels.end(), [&](const auto& panel) {
            return view->isDescendantOf(*panel);
        });
        if (insidePanel) {
            return tapView(*view);
        }
    }
    return false;
}

bool AppDriver::selectRow(int section, int row, ui::TableView* table) {
    waitUntilTouchesAreTaken();
    std::shared_ptr<ui::View> found;
    if (!table) {
        // found holds the view's shared ownership while the raw table pointer is used.
        found = find(Selector::byClass("UITableView"));
        table = dynamic_cast<ui::TableView*>(found.get());
    }
    if (!table) {
        return false;
    }
    ui::IndexPath path{section, row};
    // Scrolls without animation so the cell exists as soon as the settle has run; the answer is
    // false when no cell comes back.
    table->scrollToRow(path, ui::TableViewScrollPosition::Middle, false);
    settle();
    auto cell = table->cellForRow(path);
    return cell && tapView(*cell);
}

bool AppDriver::back() {
    waitUntilTouchesAreTaken();
    auto top = topOfScreen(windowRoot());
    if (!top.navigation) {
        return false;
    }
    const auto& bar = top.navigation->navigationBar();
    // Left items take precedence over the default back button; the first of them is tapped.
    if (!bar->leftViews().empty()) {
        return tapView(*bar->leftViews().front());
    }
    return bar->backButton() && tapView(*bar->backButton());
}

bool AppDriver::pickDate(foundation::Date date) {
    waitUntilTouchesAreTaken();
    auto picker =
        std::dynamic_pointer_cast<ui::DatePicker>(find(Selector::byClass("UIDatePicker")));
    // Settles even when no picker was found.
    bool picked = picker && WidgetGestures(window()).pickDate(*picker, date);
    settle();
    return picked;
}

namespace {

// Runs `gesture` on the given table or the first visible one, then lets the screen settle.
template <typename Gesture>
bool onTable(AppDriver& driver, ui::TableView* table, Gesture gesture) {
    driver.waitUntilTouchesAreTaken();
    // found keeps the found table's shared ownership alive while the raw pointer is used.
    std::shared_ptr<ui::View> found;
    if (!table) {
        found = driver.find(Selector::byClass("UITableView"));
        table = dynamic_cast<ui::TableView*>(found.get());
    }
    if (!table) {
        return false;
    }
    WidgetGestures gestures(driver.window());
    bool done = gesture(gestures, *table);
    driver.settle();
    return done;
}

}  // namespace

bool AppDriver::deleteRow(int section, int row, ui::TableView* table) {
    return onTable(*this, table, [&](WidgetGestures& gestures, ui::TableView& t) {
        return gestures.deleteRow(t, {section, row});
    });
}

bool AppDriver::pullToRefresh(ui::TableView* table) {
    return onTable(*this, table, [](WidgetGestures& gestures, ui::TableView& t) {
        return gestures.pullToRefresh(t);
    });
}

bool AppDriver::scrollToEnd(ui::TableView* table) {
    return onTable(*this, table, [](WidgetGestures& gestures, ui::TableView& t) {
        return gestures.scrollToEnd(t);
    });
}

std::vector<AppDriver::AlertRecord> AppDriver::alerts() const {
    std::vector<AlertRecord> records;
    // Read from the alert views themselves rather than from the view query.
    for (const auto& alert : ui::AlertView::visibleAlerts()) {
        records.push_back({alert->title(), alert->message(), alert->buttonTitles(), alert->tag()});
    }
    return records;
}

bool AppDriver::isBusyIndicatorShown() const {
    auto key = ui::Application::shared().keyWindow();
    // Without a key window there is no HUD, so the answer is false.
    auto hud = key ? ui::ProgressHUD::hudFor(*key) : nullptr;
    return hud && hud->isShown();
}

bool AppDriver::isProgressShownOn(ui::View& view) const {
    auto hud = ui::ProgressHUD::hudFor(view);
    return hud && hud->isShown();
}

std::vector<std::string> AppDriver::toasts() const {
    std::vector<std::string> texts;
    // Only toasts the query finds visible are listed, in top-to-bottom order; a toast painted over
    // what takes the touch still counts as visible.
    for (const auto& view : query().matches(Selector::byClass("Toast"))) {
        texts.push_back(view->visibleText());
    }
    return texts;
}

std::shared_ptr<ui::ViewController> AppDriver::windowRoot() const {
    auto key = ui::Application::shared().keyWindow();
    return key ? key->rootViewController() : nullptr;
}

std::vector<std::shared_ptr<ui::ViewController>> AppDriver::navigationStack() const {
    auto top = topOfScreen(windowRoot());
    // Empty when no navigation controller lies on the way down to the top screen.
    if (!top.navigation) {
        return {};
    }
    return top.navigation->viewControllers();
}

std::shared_ptr<ui::ViewController> AppDriver::topScreen() const {
    return topOfScreen(windowRoot()).screen;
}

}  // namespace uitest
