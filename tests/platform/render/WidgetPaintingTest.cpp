/*
 * Renders widget trees at scale 2 and checks pixels, so every pixel box is twice the points it
 * covers (the 320-by-568 window becomes 640 by 1136). The fixture installs platform services once
 * per suite, then gives each test a fresh run loop on a virtual clock, a reset animator, a fixed
 * current date and a grey window. Tests add views to `window_`, save a picture through `keep`,
 * render with `renderer_` and test ink boxes or single pixels. Time passes only through
 * `RunLoop::main().advance`, so animations stop exactly where a test advances them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "foundation/Date.h"
#include "foundation/RunLoop.h"
#include "render/Renderer.h"
#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/FirstResponder.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/SearchBar.h"
#include "ui/TableView.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {

using foundation::RunLoop;
using rendertest::countPixels;
using rendertest::inkBounds;
using rendertest::isColor;
using rendertest::PixelBox;
using ui::Color;

const Color kTheme = Color::hex(0x35B05A);
const Color kPageGrey = Color::rgb(241, 241, 241);

bool isRed(const render::Pixel& p) {
    return p.red > 230 && p.green < 90 && p.blue < 90;
}

// Each picture is also written where ONDREL_RENDER_OUT names (the temporary folder by default),
// so a person can look at it.
void keep(const render::Renderer& renderer, ui::View& root, const std::string& name) {
    const char* folder = std::getenv("ONDREL_RENDER_OUT");
    // `TempDir` already ends with a separator, so only the folder from the variable needs a slash
    // added.
    std::string path = (folder ? std::string(folder) + "/" : ::testing::TempDir()) + name + ".png";
    EXPECT_TRUE(renderer.renderToPNG(root, path));
}

class WidgetPaintingTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { render::Renderer::installPlatformServices(); }
    void SetUp() override {
        // The virtual clock and the animator reset come first, so nothing left over from an
        // earlier test moves during this one.
        RunLoop::main().reset();
        RunLoop::main().useVirtualClock();
        ui::Animator::reset();
        // A fixed now keeps the date picker's rows the same on every run.
        foundation::Date::setNowForTesting(foundation::Date(1'797'000'000));
        window_->setBackgroundColor(kPageGrey);
    }
    void TearDown() override {
        ui::FirstResponder::reset();
        foundation::Date::resetNowForTesting();
        ui::Animator::reset();
        RunLoop::main().reset();
    }

    render::Renderer renderer_;
    std::shared_ptr<ui::Window> window_ = ui::Window::create({0, 0, 320, 568});
};

// The flight-time form's pieces: a search bar being edited, the reason text view, and the time
// panel with its picker on the window.
TEST_F(WidgetPaintingTest, SearchBarTextViewAndTimePanel) {
    auto bar = ui::SearchBar::create({0, 0, 320, 50});
    bar->setPlaceholder("请输入搜索信息");
    bar->setCornerRadius(6);
    window_->addSubview(bar);
    // `insertText` goes to whatever is first responder, so the bar must become it before the text
    // is typed.
    bar->becomeFirstResponder();
    bar->setShowsCancelButton(true);
    bar->cancelButton().setTitleColor(Color::white());
    ui::FirstResponder::current()->insertText("虹桥");

    auto reason = ui::TextView::create({10, 70, 300, 80});
    reason->setText("其它用车\n第二行");
    reason->setTextColor(Color::lightGray());
    reason->setBorderWidth(1);
    reason->setBorderColor(kTheme);
    reason->setCornerRadius(4);
    window_->addSubview(reason);

    auto panel = ui::View::create({0, 328, 320, 240});
    panel->setBackgroundColor(Color::gray(0.5));
    auto picker = ui::DatePicker::create({10, 40, 300, 180});
    picker->setBackgroundColor(Color::white());
    picker->setLocale("zh_CN");
    panel->addSubview(picker);
    window_->addPanel(panel);

    keep(renderer_, *window_, "search-textview-datepicker");
    render::Bitmap bitmap = renderer_.render(*window_);

    // The picker's middle row (at y 458) is black and large; the rows above it are grey.
    auto middle = inkBounds(bitmap, {20, 2 * 441, 620, 2 * 475}, rendertest::isDark);
    ASSERT_TRUE(middle.has_value());
    EXPECT_GT(middle->width(), 400);
    // In points this is y 370 to 439: the panel starts at 328 and the picker 40 below it, at 368,
    // so these are the rows above the middle row's band of 441 to 475.
    PixelBox above{20, 2 * 370, 620, 2 * 439};
    EXPECT_FALSE(inkBounds(bitmap, above, rendertest::isDark).has_value());
    // A red channel between 100 and 200 takes the grey rows and leaves out both the black middle
    // row and the white background.
    EXPECT_TRUE(inkBounds(bitmap, above, [](const render::Pixel& p) {
                    return p.red < 200 && p.red > 100;
                }).has_value());
    // The text view's green border and its grey text from the top left.
    EXPECT_TRUE(isColor(bitmap.pixel(2 * 160, 2 * 70), kTheme, 30));
    // In points this box is (12, 72) to (300, 148), just inside the border; a red channel below
    // 200 finds the light grey text but not the white fill.
    auto text = inkBounds(bitmap, {24, 144, 600, 296},
                          [](const render::Pixel& p) { return p.red < 200 && p.alpha > 0; });
    ASSERT_TRUE(text.has_value());
    EXPECT_LT(text->top, 2 * 70 + 2 * 14);
    EXPECT_LT(text->left, 2 * 10 + 2 * 10);
}

// Twenty rows that reuse cells under the identifier "c"; every row may be edited, so a swipe can
// show its delete button.
class Names : public ui::TableViewDataSource {
  public:
    int numberOfRows(ui::TableView&, int) override { return 20; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override {
        auto cell = table.dequeueReusableCell("c");
        if (!cell) {
            cell = ui::TableViewCell::create(ui::TableViewCellStyle::Default, "c");
        }
        cell->textLabel()->setText("常用地址 " + std::to_string(path.row));
        return cell;
    }
    bool canEditRow(ui::TableView&, const ui::IndexPath&) override { return true; }
};

TEST_F(WidgetPaintingTest, SwipedRowPulledHeaderAndFooter) {
    auto names = std::make_shared<Names>();
    auto table = ui::TableView::create({0, 0, 320, 568});
    table->setDataSource(names);
    table->setRefreshHeader(ui::RefreshHeader::create([] {}));
    table->setRefreshFooter(ui::RefreshFooter::create([] {}));
    window_->addSubview(table);
    // Layout runs first so that `cellForRow` finds row 3 with its frame in the window.
    window_->layoutIfNeeded();

    table->refreshHeader()->beginRefreshing();
    // Read after the header starts refreshing, so this is where row 3 stands while the header
    // shows.
    double rowY = table->cellForRow({0, 3})->frameInWindow().midY();
    // A drag of 150 points to the left along the row, released at x 150.
    window_->touchDown({300, rowY});
    window_->touchMove({200, rowY});
    window_->touchUp({150, rowY});
    keep(renderer_, *window_, "table-swipe-refresh");
    render::Bitmap bitmap = renderer_.render(*window_);

    // The delete button: red at the right end of the swiped row, below the refreshing header.
    double y = 2 * rowY;
    // Points 250 to 320 across, 15 points above and below the row's middle; more than half of it
    // must be red.
    PixelBox button{2 * 250, static_cast<int>(y) - 30, 2 * 320, static_cast<int>(y) + 30};
    EXPECT_GT(countPixels(bitmap, button, isRed), button.width() * button.height() / 2);
    // The header's two lines of text show above the first row.
    EXPECT_TRUE(inkBounds(bitmap, {0, 0, 640, 2 * 54}, rendertest::isDark).has_value() ||
                inkBounds(bitmap, {0, 0, 640, 2 * 54}, [](const render::Pixel& p) {
                    return p.red < 120;
                }).has_value());

    // Scrolled far past the end so the footer shows; this picture is only kept, not checked.
    table->setContentOffset({0, 10000});
    keep(renderer_, *window_, "table-footer");
}

TEST_F(WidgetPaintingTest, PopInGrowsFromLargeAndFaintToItsSize) {
    auto dim = ui::View::create({0, 0, 320, 568});
    dim->setBackgroundColor(Color::black(0.4));
    auto panel = ui::View::create({20, 194, 280, 180});
    panel->setBackgroundColor(Color::white());
    panel->setCornerRadius(5);
    window_->addSubview(dim);
    window_->addSubview(panel);
    panel->setScale(1.3);
    panel->setAlpha(0);
    ui::Animator::animate(0.35, [&] {
        panel->setScale(1);
        panel->setAlpha(1);
    });
    auto white = [](const render::Pixel& p) { return p.red > 200 && p.green > 200; };

    // At alpha 0 the panel leaves no white at all before time advances.
    EXPECT_FALSE(inkBounds(renderer_.render(*window_), {0, 0, 640, 1136}, white).has_value());
    // Half of the 0.35-second animation: with the scale moving evenly, 1.3 to 1 is 1.15 here, so
    // 560 × 1.15 ≈ 644 pixels wide, centred on pixel 320 (point 20 + 140).
    RunLoop::main().advance(0.175);
    keep(renderer_, *window_, "pop-in-halfway");
    // Half faded over the dim backdrop the panel is not yet white, so a looser red test finds it.
    auto halfway = inkBounds(renderer_.render(*window_), {0, 0, 640, 1136},
                             [](const auto& p) { return p.red > 120; });
    // 0.375 seconds in all, past the animation's end: full size, 560 pixels.
    RunLoop::main().advance(0.2);
    auto done = inkBounds(renderer_.render(*window_), {0, 0, 640, 1136}, white);
    ASSERT_TRUE(halfway.has_value());
    ASSERT_TRUE(done.has_value());
    EXPECT_NEAR(halfway->width(), 2 * 280 * 1.15, 4);
    EXPECT_NEAR((halfway->left + halfway->right) / 2.0, 320, 2);
    EXPECT_NEAR(done->width(), 2 * 280, 2);
}

TEST_F(WidgetPaintingTest, AnImageViewPaintsTheFrameOfTheClock) {
    std::vector<std::shared_ptr<const ui::Image>> frames;
    // Eight frames over 0.6 seconds, 0.075 seconds each, red on even indexes and the theme colour
    // on odd ones.
    for (int i = 0; i < 8; ++i) {
        frames.push_back(ui::Image::withColor(i % 2 ? kTheme : Color::redColor(), {60, 60}));
    }
    auto figure = ui::ImageView::create(ui::Rect{130, 254, 60, 60});
    figure->setAnimationImages(frames);
    figure->setAnimationDuration(0.6);
    window_->addSubview(figure);
    figure->startAnimating();

    RunLoop::main().advance(0.08);
    // After 0.08 seconds the clock is in frame 1, the theme colour; pixel (320, 568) is point
    // (160, 284), the image's centre.
    EXPECT_TRUE(isColor(renderer_.render(*window_).pixel(320, 568), kTheme));
    RunLoop::main().advance(0.075);
    // At 0.155 seconds the clock has reached frame 2, red.
    EXPECT_TRUE(isColor(renderer_.render(*window_).pixel(320, 568), Color::redColor()));
}

}  // namespace
