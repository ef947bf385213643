/*
 * Checks which view's tap recogniser fires when the window is tapped, and where the tap lands in
 * that view's own coordinates. Each test builds views inside a full-screen window and panel. The
 * fixture's recognisers append their name and tap location to shared vectors. Each test then
 * compares those vectors with the taps it expects, across nesting, controls, text fields,
 * cancelled touches, table headers and views removed during their own action.
 */
#include "ui/TapGestureRecognizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

using ui::Point;
using ui::Rect;
using ui::TapGestureRecognizer;

// A window with a background panel; recognisers note their taps in `taps`.
class TapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = ui::Window::create({0, 0, 320, 568});
        panel_ = ui::View::create({0, 0, 320, 568});
        window_->addSubview(panel_);
    }

    std::shared_ptr<TapGestureRecognizer> recognizer(const std::string& name) {
        // The action captures the fixture and the name, so the order of `taps_` shows which
        // recogniser fired for each tap, and `locations_` holds the point reported at that moment.
        return TapGestureRecognizer::create([this, name](TapGestureRecognizer& r) {
            taps_.push_back(name);
            locations_.push_back(r.locationInView());
        });
    }

    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<ui::View> panel_;
    std::vector<std::string> taps_;
    std::vector<Point> locations_;
};

TEST_F(TapTest, ALabelWithARecogniserTakesTapsAndReportsWhereInItself) {
    auto label = ui::Label::create("降落时间", {10, 100, 200, 30});
    panel_->addSubview(label);
    // The label starts with user interaction off, yet the test expects the attached recogniser
    // still to receive the tap.
    ASSERT_FALSE(label->isUserInteractionEnabled());
    label->addGestureRecognizer(recognizer("label"));

    window_->tap({60, 110});

    EXPECT_EQ(taps_, std::vector<std::string>{"label"});
    // The label's frame starts at (10, 100), so the window point (60, 110) becomes (50, 10) inside
    // the label.
    EXPECT_EQ(locations_.at(0), (Point{50, 10}));
}

TEST_F(TapTest, OnlyTheInnermostRecogniserTakesTheTap) {
    panel_->addGestureRecognizer(recognizer("background"));
    auto tile = ui::Label::create("加班", {10, 60, 300, 40});
    tile->addGestureRecognizer(recognizer("tile"));
    panel_->addSubview(tile);

    // (100, 80) lies inside the tile, whose y range is 60 to 100, so only "tile" fires. (100, 300)
    // lies below it, so the panel's "background" recogniser takes that tap.
    window_->tap({100, 80});
    window_->tap({100, 300});

    EXPECT_EQ(taps_, (std::vector<std::string>{"tile", "background"}));
}

TEST_F(TapTest, ControlsAndTextInputsKeepTheirOwnTaps) {
    panel_->addGestureRecognizer(recognizer("background"));
    auto button = ui::Button::create();
    button->setFrame({10, 10, 100, 40});
    int pressed = 0;
    button->addTarget(ui::ControlEvent::TouchUpInside, [&](ui::Control&) { ++pressed; });
    auto field = ui::TextField::create({10, 60, 200, 30});
    panel_->addSubview(button);
    panel_->addSubview(field);

    // (50, 30) lands on the button (10–110 by 10–50) and (50, 75) on the field (y 60–90). The test
    // expects both to consume their taps, so "background" never fires.
    window_->tap({50, 30});
    window_->tap({50, 75});

    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(taps_.empty());
    // Drops the focus the tap gave the field, so no field is left as first responder after the
    // test.
    field->forceResignFirstResponder();
}

TEST_F(TapTest, AMovedTouchOrADisabledRecogniserIsNoTap) {
    auto tap = recognizer("panel");
    panel_->addGestureRecognizer(tap);

    // The finger moves 30 points and comes back before lifting; the test expects this to count as
    // no tap, even though it ends where it began.
    window_->touchDown({100, 100});
    window_->touchMove({100, 130});
    window_->touchUp({100, 100});
    tap->setEnabled(false);
    window_->tap({100, 100});

    EXPECT_TRUE(taps_.empty());
}

// A section header view with a recogniser inside a table: the tap goes to the header's action
// and selects no row, even though a row lies under the finger's path.
class HeaderTable : public ui::TableViewDataSource, public ui::TableViewDelegate {
  public:
    std::shared_ptr<ui::View> header = ui::View::create();
    std::vector<ui::IndexPath> selected;

    int numberOfRows(ui::TableView&, int) override { return 3; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath&) override {
        return ui::TableViewCell::create(ui::TableViewCellStyle::Default, "cell");
    }
    std::shared_ptr<ui::View> viewForHeader(ui::TableView&, int) override { return header; }
    std::optional<double> heightForHeader(ui::TableView&, int) override { return 40; }
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override {
        selected.push_back(path);
    }
};

TEST_F(TapTest, ATapOnATableHeaderViewSelectsNoRow) {
    auto source = std::make_shared<HeaderTable>();
    source->header->addGestureRecognizer(recognizer("header"));
    auto table = ui::TableView::create({0, 0, 320, 400});
    table->setDataSource(source);
    table->setDelegate(source);
    panel_->addSubview(table);
    panel_->addGestureRecognizer(recognizer("background"));
    // Lays out the table so its header and rows have frames before the taps are hit-tested.
    window_->layoutIfNeeded();

    // y = 20 falls in the 40-point header of section 0, so only "header" fires and no row is
    // selected. y = 60 is below the header, and the test expects row 0 of section 0 there, with
    // the panel's recogniser silent.
    window_->tap({100, 20});
    window_->tap({100, 60});

    EXPECT_EQ(taps_, std::vector<std::string>{"header"});
    EXPECT_EQ(source->selected, (std::vector<ui::IndexPath>{{0, 0}}));
}

TEST_F(TapTest, ARecogniserThatRemovesItsViewDuringTheActionIsSafe) {
    auto overlay = ui::View::create({0, 0, 320, 100});
    // Counts the window's subviews before the overlay is added, so the end check proves the
    // overlay was removed.
    auto before = window_->subviews().size();
    window_->addSubview(overlay);
    auto tap = TapGestureRecognizer::create([&](TapGestureRecognizer&) {
        overlay->removeFromSuperview();
        // Releases the test's last reference to the overlay from inside the action that the
        // overlay's own recogniser is running.
        overlay.reset();
    });
    overlay->addGestureRecognizer(tap);
    // Drops the test's own reference to the recogniser before the tap.
    tap.reset();

    window_->tap({10, 10});

    EXPECT_EQ(overlay, nullptr);
    EXPECT_EQ(window_->subviews().size(), before);
}

}  // namespace
