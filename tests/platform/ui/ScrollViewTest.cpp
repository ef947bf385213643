/*
 * Exercises the scroll view in five areas: clamping of the content offset to content size and
 * insets, paging with delegate reports, taps passing through, `enclosing` picking the scroll view
 * a wheel move goes to, and drags that start on a nested pager or a button reaching the scroll
 * view that can move their way. Each test builds its own views. The table-driven tests rebuild the
 * whole view tree for every case, so no offset carries over between cases.
 */
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Touches.h"
#include "ui/Button.h"
#include "ui/ScrollViewDelegate.h"

namespace {

TEST(ScrollViewTest, OffsetStaysWithinTheContentAndInsets) {
    auto scroller = ui::ScrollView::create({0, 0, 320, 400});
    scroller->setContentSize({320, 1000});
    // The largest offset is content height minus view height, 1000 - 400 = 600.
    scroller->setContentOffset({0, 5000});
    EXPECT_EQ(scroller->contentOffset(), (ui::Point{0, 600}));
    // Insets of 20 at the top and 50 at the bottom widen the range to -20 through 650; x stays at
    // 0 because the content is no wider than the view.
    scroller->setContentInset({20, 0, 50, 0});
    scroller->setContentOffset({-40, -100});
    EXPECT_EQ(scroller->contentOffset(), (ui::Point{0, -20}));
    scroller->setContentOffset({0, 5000});
    EXPECT_EQ(scroller->contentOffset(), (ui::Point{0, 650}));
    // Shrinking the content makes the largest offset 100 - 400 + 50 = -250, below the smallest;
    // the expectation shows the top wins and the offset settles at -20.
    scroller->setContentSize({320, 100});
    EXPECT_EQ(scroller->contentOffset(), (ui::Point{0, -20}));
}

TEST(ScrollViewTest, PagingRestsOnWholePagesAndReportsEachScroll) {
    // Counts scroll reports and rests, so the test can check that each paged move ends in exactly
    // one rest.
    struct Counter : ui::ScrollViewDelegate {
        int scrolled = 0;
        int rested = 0;
        void scrollViewDidScroll(ui::ScrollView&) override { ++scrolled; }
        void scrollViewDidEndDecelerating(ui::ScrollView&) override { ++rested; }
    };
    auto counter = std::make_shared<Counter>();
    auto scroller = ui::ScrollView::create({0, 0, 320, 200});
    scroller->setDelegate(counter);
    scroller->setContentSize({320 * 4, 200});
    scroller->setPagingEnabled(true);
    struct Case {
        double dx;
        double page;
    };
    // The cases run in order, each starting where the last stopped. A move of 40 turns to page 1,
    // and 5 stays on page 1. A move of -30 goes back to page 0, and 700 lands on page 2 because
    // 700 is nearest 640. A move of 2000 is clamped to the last page at 960.
    for (const Case& c : {Case{40, 1}, Case{5, 1}, Case{-30, 0}, Case{700, 2}, Case{2000, 3}}) {
        scroller->scrollBy(c.dx, 0);
        EXPECT_EQ(scroller->contentOffset().x, c.page * 320) << c.dx;
    }
    EXPECT_EQ(counter->rested, 5);
    EXPECT_GE(counter->scrolled, 4);

    // With scrolling off, scrollBy neither moves the view nor reports a rest.
    scroller->setScrollEnabled(false);
    scroller->scrollBy(-320, 0);
    EXPECT_EQ(scroller->contentOffset().x, 960);
    EXPECT_EQ(counter->rested, 5);
}

TEST(ScrollViewTest, AShortTapReachesTheViewBehindAndTheWheelFindsTheScroller) {
    // Stands for the screen behind the scroll view and counts the touches that end on it.
    struct TapCatcher : ui::View {
        TapCatcher() : View({0, 0, 320, 568}) {}
        void touchesEnded(const ui::Touch&) override { ++taps; }
        int taps = 0;
    };
    auto screen = std::make_shared<TapCatcher>();
    auto scroller = ui::ScrollView::create({0, 0, 320, 400});
    auto content = ui::View::create({0, 0, 320, 100});
    screen->addSubview(scroller);
    scroller->addSubview(content);
    scroller->setContentSize({320, 1000});
    // The tap lands on the content inside the scroller, yet the count shows it ends at the screen
    // behind both.
    uitest_support::tap(*content, {10, 10});
    EXPECT_EQ(screen->taps, 1);
    // A +40 move in y asks for a larger offset, which the scroller, at 0 of 600, can give; -40
    // asks to go above its top, so no scroll view takes it.
    EXPECT_EQ(ui::ScrollView::enclosing(*content, {0, 40}), scroller);
    EXPECT_EQ(ui::ScrollView::enclosing(*content, {0, -40}), nullptr) << "at the top already";
    // The screen has no scroll view around it.
    EXPECT_EQ(ui::ScrollView::enclosing(*screen, {0, 40}), nullptr);
}

// A list inside a page that scrolls: the wheel goes to the nearest of the two that can move its
// way, and a list whose load-more footer waits below keeps a turn past its end for the footer.
TEST(ScrollViewTest, TheWheelFindsTheNearestScrollViewThatCanMoveItsWay) {
    // Each case gives the list's starting offset, whether the list may scroll, whether it carries
    // a load-more footer, the wanted content move, and which view should take it.
    struct Case {
        const char* name;
        ui::Point listOffset;
        bool listScrolls;
        bool footer;
        ui::Point contentMove;
        const char* expected;
    };
    // An offset of 5000 is clamped to the list's end at 600. The page starts at its own top, so an
    // upward move finds nobody. Neither view is wider than its content, so a sideways move finds
    // nobody either.
    const Case cases[] = {
        {"down the list", {0, 0}, true, false, {0, 40}, "list"},
        {"down past the list's end", {0, 5000}, true, false, {0, 40}, "page"},
        {"down to a waiting footer", {0, 5000}, true, true, {0, 40}, "list"},
        {"up past the list's top", {0, 0}, true, true, {0, -40}, "none"},
        {"down a list that may not scroll", {0, 0}, false, false, {0, 40}, "page"},
        {"sideways", {0, 0}, true, false, {40, 0}, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = ui::ScrollView::create({0, 0, 320, 568});
        page->setContentSize({320, 2000});
        auto list = ui::ScrollView::create({0, 100, 320, 400});
        list->setContentSize({320, 1000});
        list->setScrollEnabled(c.listScrolls);
        if (c.footer) {
            list->setRefreshFooter(ui::RefreshFooter::create([] {}));
        }
        list->setContentOffset(c.listOffset);
        auto row = ui::View::create({0, 0, 320, 44});
        list->addSubview(row);
        page->addSubview(list);
        auto found = ui::ScrollView::enclosing(*row, c.contentMove);
        // Turns the result into a name so a failure prints which scroll view was found.
        std::string name = found == list ? "list" : found == page ? "page" : "none";
        EXPECT_EQ(name, c.expected);
    }
}

// A form that scrolls up and down around a pager that turns sideways, as the order forms have.
TEST(ScrollViewTest, ADragAcrossAPagersWayMovesTheScrollViewAroundIt) {
    struct Case {
        const char* name;
        ui::Point fingerTo;  // from (160, 100) in the pager
        ui::Point formOffset;
        ui::Point pagerOffset;
    };
    // The form is 400 high, and 700 points of content give it 300 of room. The pager is four
    // 320-point pages wide with no vertical room, so the 80-point up drag can move only the form,
    // and the 100-point left drag turns the pager one page.
    const Case cases[] = {
        {"up", {160, 20}, {0, 80}, {0, 0}},
        {"left", {60, 100}, {0, 0}, {320, 0}},
        {"up across a form with no room", {160, 20}, {0, 0}, {0, 0}},
    };
    for (const auto& drag : cases) {
        SCOPED_TRACE(drag.name);
        auto form = ui::ScrollView::create({0, 0, 320, 400});
        // Only the third case, told apart by its name, gets content no taller than the form.
        bool formHasRoom = std::string(drag.name) != "up across a form with no room";
        form->setContentSize({320, formHasRoom ? 700.0 : 400.0});
        auto pager = ui::ScrollView::create({0, 200, 320, 200});
        pager->setContentSize({320 * 4, 200});
        pager->setPagingEnabled(true);
        form->addSubview(pager);

        // Window points fixed at the start, as the finger's are, however the content moves.
        ui::Point down = pager->convertToWindow({160, 100});
        ui::Point up = pager->convertToWindow(drag.fingerTo);
        pager->touchesBegan({down});
        // The midpoint move lets the drag's direction show before its end.
        pager->touchesMoved({{(down.x + up.x) / 2, (down.y + up.y) / 2}});
        pager->touchesMoved({up});
        pager->touchesEnded({up});
        // The form takes the vertical drag and the pager the horizontal one; neither moves without
        // room.
        EXPECT_EQ(form->contentOffset(), drag.formOffset);
        EXPECT_EQ(pager->contentOffset(), drag.pagerOffset);
    }
}

// Rows of forms and lists are often buttons: a drag that starts on one still moves the scroll
// view around it, while a tap, or a drag where nothing can scroll, stays the button's.
TEST(ScrollViewTest, ADragStartingOnAButtonScrollsWhatCanMove) {
    struct Case {
        const char* name;
        double formHeight;  // of the form's content; the form itself is 400 high
        bool inPager;       // the button sits in a sideways pager inside the form
        double fingerUp;    // how far the finger moves up
        double formOffset;
        int taps;
    };
    // A 6-point wobble stays a tap. With content exactly as tall as the form, even 30 points stays
    // a tap, since nothing can scroll. Inside the pager, which cannot move vertically, the
    // 80-point drag still reaches the form.
    const Case cases[] = {
        {"drag up", 700, false, 80, 80, 0},
        {"a wobble is a tap", 700, false, 6, 0, 1},
        {"nothing to scroll", 400, false, 30, 0, 1},
        {"drag up through a pager", 700, true, 80, 80, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = ui::ScrollView::create({0, 0, 320, 400});
        form->setContentSize({320, c.formHeight});
        // The button's parent: the form itself, or the pager inside it.
        std::shared_ptr<ui::View> holder = form;
        if (c.inPager) {
            auto pager = ui::ScrollView::create({0, 0, 320, 400});
            pager->setContentSize({320 * 3, 400});
            pager->setPagingEnabled(true);
            form->addSubview(pager);
            holder = pager;
        }
        auto button = ui::Button::create();
        button->setFrame({10, 200, 300, 44});
        holder->addSubview(button);
        int taps = 0;
        button->onTap([&](ui::Button&) { ++taps; });

        // Window points are computed before any scrolling, so the finger's path stays fixed
        // however the form moves.
        ui::Point down = button->convertToWindow({150, 22});
        ui::Point up{down.x, down.y - c.fingerUp};
        button->touchesBegan({down});
        button->touchesMoved({{down.x, down.y - c.fingerUp / 2}});
        button->touchesMoved({up});
        button->touchesEnded({up});
        EXPECT_EQ(form->contentOffset().y, c.formOffset);
        EXPECT_EQ(taps, c.taps);
        // Whether the touch became a scroll or a tap, the button must not be left highlighted.
        EXPECT_FALSE(button->isHighlighted());
    }
}

}  // namespace
