#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Date.h"
#include "map/Geo.h"
#include "testing/Selector.h"
#include "testing/ViewQuery.h"
#include "ui/ApplicationDelegate.h"
#include "ui/Geometry.h"

namespace ui {
class Window;
class ViewController;
class TableView;
class ScrollView;
}  // namespace ui

namespace uitest {

// Which way a finger moves in a swipe, or which way the content goes in a scroll: scrolling Down
// shows what lies below, so its finger moves up.
enum class Direction { Up, Down, Left, Right };

// The keys of the keyboard that type no text.
enum class Key { Enter, Backspace };

// Uses the application as a person would, in-process: launches it, finds views by what they
// show, taps them through hit testing (so a view under the busy indicator or an alert takes no
// tap), types into the focused field through its delegate's gate, presses alert buttons, picks
// table rows, and reports what is on the screen.
//
// The driver owns the process-wide platform state while it lives: it starts from a clean run
// loop, application and keyboard focus, and cleans them up again when it goes. By default it
// runs the run loop on the virtual clock; `useRealClock` suits journeys against a real server.
class AppDriver {
  public:
    explicit AppDriver(ui::Size screen = {320, 568});
    ~AppDriver();
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    void useRealClock();
    // Launches the application with its delegate and lets the launch settle.
    bool launch(std::shared_ptr<ui::ApplicationDelegate> delegate);

    ui::Window& window() const;
    ViewQuery query() const;

    // Running time. `settle` runs whatever is ready now; `advance` moves time (virtual clock) or
    // waits for it (real clock), running what falls due.
    void settle();
    void advance(double seconds);
    // Polls the condition, moving time in small steps, until it holds or `timeout` has passed.
    bool waitUntil(const std::function<bool()>& condition, double timeout = 7.0);
    // Lets time run until the window takes touches again, as a person waits for a screen's
    // transition to end before touching the screen that came. Every gesture waits so first.
    void waitUntilTouchesAreTaken();

    // Finding.
    std::shared_ptr<ui::View> find(const Selector& selector) const;
    bool isVisible(const Selector& selector) const { return find(selector) != nullptr; }
    bool isTextVisible(const std::string& text) const { return isVisible(Selector::byText(text)); }
    std::vector<std::string> visibleTexts() const;
    std::string hierarchy() const;

    // Acting. Each answers false when the view to act on is not there.
    bool tap(const Selector& selector);
    bool tapText(const std::string& text) { return tap(Selector::byText(text)); }
    bool tapView(const ui::View& view);
    bool typeText(const std::string& text);  // key by key into the focused field
    // The desktop's clipboard as the application sees it, and a paste of it into the focused
    // field, whole, as the desktop's paste key does.
    void setClipboard(const std::string& text);
    bool pasteText();
    bool eraseText(int characters = 50);
    bool pressReturn();
    // Enter runs the field's return (as pressReturn); Backspace deletes one character.
    bool pressKey(Key key);
    // Ends editing as a touch outside the field does: the field gives the keyboard up, unasked.
    // Answers whether nothing is being edited afterwards.
    bool hideKeyboard();
    // Whether the on-screen keyboard covers the bottom of the window.
    bool isKeyboardShown() const;

    // Gestures through the window's touch handling: the view hit at touch-down gets the sequence.
    // Points are in window coordinates; `screenPoint` turns shares of the screen (0 to 100) into
    // one. A tap or swipe starting outside the screen is refused.
    ui::Point screenPoint(double xPercent, double yPercent) const;
    bool tapAt(ui::Point point);
    // Two quick taps at one point, as a person double-taps: the second one carries tap count 2.
    bool doubleTap(const Selector& selector);
    bool doubleTapAt(ui::Point point);
    // Down at `from`, moves in even steps, up at `to`.
    bool swipe(ui::Point from, ui::Point to);
    // A swipe from the centre of the view to near its edge in `direction` (a leftward swipe on a
    // table row shows its delete button).
    bool swipe(const Selector& selector, Direction direction);
    // A swipe across the middle of the screen.
    bool swipe(Direction direction);
    // Swipes the largest scroll view on the screen until the view is visible: Down shows what
    // lies below. Gives up when the content stops moving and nothing new arrives within
    // `timeout`, or after many swipes.
    bool scrollUntilVisible(const Selector& selector, Direction direction, double timeout = 7.0);
    // Turns the mouse wheel `notches` times with the pointer over the view, to scroll the way
    // `direction` says (Down shows what lies below), as a person at a desk does. Answers false
    // when the view is not there to point at.
    bool turnWheel(const Selector& over, Direction direction, int notches = 1);
    // Moves the device to `position`; running location services follow.
    void setLocation(const mapkit::Coordinate& position);
    // Lets time run until the screen stops changing: nothing was redrawn over one poll step and
    // no animation runs. Answers false when it still changes after `timeout`.
    bool waitForAnimationToEnd(double timeout = 5.0);
    // Taps the button with this title in the topmost alert or action sheet.
    bool pressAlertButton(const std::string& title);
    // Taps the row of the first visible table view (or the given one), scrolling it into view.
    bool selectRow(int section, int row, ui::TableView* table = nullptr);
    // The navigation bar's back button of the top screen: its left item, else the default one.
    bool back();
    // The platform's widgets, worked by touch sequences as a person does; each acts on the first
    // visible one (or the given table) and answers false when there is none to act on.
    bool pickDate(foundation::Date date);
    bool deleteRow(int section, int row, ui::TableView* table = nullptr);
    bool pullToRefresh(ui::TableView* table = nullptr);
    bool scrollToEnd(ui::TableView* table = nullptr);

    // Reading.
    struct AlertRecord {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        int tag = 0;
    };
    std::vector<AlertRecord> alerts() const;
    std::vector<std::string> toasts() const;
    // Whether the application-wide busy indicator is shown over the window.
    bool isBusyIndicatorShown() const;
    // Whether a progress indicator of its own is shown over `view` (a screen's view), apart from
    // the window's.
    bool isProgressShownOn(ui::View& view) const;
    std::shared_ptr<ui::ViewController> windowRoot() const;
    // The controllers of the topmost navigation stack on the screen, bottom first.
    std::vector<std::shared_ptr<ui::ViewController>> navigationStack() const;
    std::shared_ptr<ui::ViewController> topScreen() const;

  private:
    // The part of the screen where `view` shows and can be touched: above the keyboard.
    ui::Rect touchableRect(const ui::View& view) const;
    std::shared_ptr<ui::ScrollView> largestScrollView() const;
    bool swipeToScroll(const ui::ScrollView& scrollView, Direction direction);

    bool realClock_ = false;
};

}  // namespace uitest
