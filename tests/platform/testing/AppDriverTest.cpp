/*
 * Exercises AppDriver against a small navigation app. It covers finding views by text pattern,
 * placeholder, identifier, class and index, tapping through hit testing, and typing through a
 * field's delegate. It also checks that views under a busy indicator, an alert or an opaque view
 * count as hidden. Selectors are given as {text pattern, accessibility identifier, class name,
 * index}, where index counts the matches from top to bottom. Several tests replace the window's
 * root controller and settle before asking what is visible.
 */
#include "testing/AppDriver.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/Text.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ProgressHUD.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"
#include "ui/Toast.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

using uitest::AppDriver;
using uitest::Selector;

// A field that takes at most six characters, as the screens' gates do.
class SixCharacters : public ui::TextFieldDelegate {
  public:
    bool shouldChangeCharactersInRange(ui::TextField& field, foundation::TextRange range,
                                       const std::string& replacement) override {
        // Builds the text as it would be after the edit and refuses the edit when the result
        // passes six UTF-16 units, so each key typed is tested against the whole result.
        auto changed = foundation::Text::replacingUtf16Range(field.text(), range, replacement);
        return foundation::Text::utf16Length(changed) <= 6;
    }
};

// A field gated to six characters, a button that counts its taps and pushes a screen titled "下一页",
// and a label with the button's title placed lower down, so that two views match "提交".
class FormScreen : public ui::ViewController {
  public:
    std::shared_ptr<ui::TextField> field;
    std::shared_ptr<SixCharacters> gate = std::make_shared<SixCharacters>();
    int taps = 0;

  protected:
    void viewDidLoad() override {
        setTitle("表单");
        field = ui::TextField::create({20, 100, 200, 30});
        field->setPlaceholder("请输入验证码");
        field->setDelegate(gate);
        view()->addSubview(field);
        auto button = ui::Button::create();
        button->setFrame({20, 160, 100, 40});
        button->setTitle("提交");
        button->addTarget(ui::ControlEvent::TouchUpInside, [this](ui::Control&) {
            ++taps;
            auto next = ui::ViewController::create();
            next->setTitle("下一页");
            navigationController()->push(next, true);
        });
        view()->addSubview(button);
        // At y=300, below the button at y=160, this label is the second match for "提交".
        auto twin = ui::Label::create("提交", {20, 300, 100, 20});
        view()->addSubview(twin);
    }
};

class TestApp : public ui::ApplicationDelegate {
  public:
    std::shared_ptr<FormScreen> form = ui::ViewController::make<FormScreen>();
    bool didFinishLaunching() override {
        auto window = ui::Window::create(ui::Application::shared().mainScreenBounds());
        window->makeKeyAndVisible();
        ui::Application::shared().setKeyWindow(window);
        // The form is the navigation stack's root, so the stack starts with one screen.
        window->setRootViewController(ui::NavigationController::create(form));
        return true;
    }
};

class AppDriverTest : public ::testing::Test {
  protected:
    // Launching runs didFinishLaunching, and the test fails if the launch is reported as failed.
    void SetUp() override { ASSERT_TRUE(driver.launch(app)); }
    AppDriver driver;
    std::shared_ptr<TestApp> app = std::make_shared<TestApp>();
};

TEST_F(AppDriverTest, FindsByTextPatternPlaceholderAndIndexTopToBottom) {
    EXPECT_TRUE(driver.isTextVisible("提交"));
    EXPECT_TRUE(driver.isTextVisible("请输入.*"));
    EXPECT_FALSE(driver.isTextVisible("请输入"));  // the whole value must match
    // Index 0 is the button at y=160 and index 1 the label at y=300; with only two matches, index
    // 2 finds nothing.
    auto first = driver.find({"提交", {}, {}, 0});
    auto last = driver.find({"提交", {}, {}, 1});
    ASSERT_TRUE(first && last);
    EXPECT_LT(first->frameInWindow().y(), last->frameInWindow().y());
    EXPECT_EQ(first->className(), "UIButton");
    EXPECT_EQ(last->className(), "UILabel");
    EXPECT_EQ(driver.find({"提交", {}, {}, 2}), nullptr);
}

TEST_F(AppDriverTest, TapsThroughHitTestingAndTracksTheNavigationStack) {
    // The tap lands where hit testing finds the button, which pushes "下一页" over the form.
    ASSERT_TRUE(driver.tap({"提交", {}, "UIButton", 0}));
    EXPECT_EQ(app->form->taps, 1);
    ASSERT_EQ(driver.navigationStack().size(), 2u);
    EXPECT_EQ(driver.topScreen()->title(), "下一页");
    // back pops that screen and leaves the root alone.
    EXPECT_TRUE(driver.back());
    EXPECT_EQ(driver.navigationStack().size(), 1u);
}

TEST_F(AppDriverTest, ViewsUnderTheBusyIndicatorAreNeitherVisibleNorTappable) {
    EXPECT_FALSE(driver.isBusyIndicatorShown());
    // The busy indicator is added to the window without animation, and the settle lets it show.
    auto hud = ui::ProgressHUD::showAddedTo(driver.window(), false);
    driver.settle();
    EXPECT_TRUE(driver.isBusyIndicatorShown());
    // The button under the indicator cannot be tapped, and its counter stays at 0.
    EXPECT_FALSE(driver.tap({"提交", {}, "UIButton", 0}));
    EXPECT_EQ(app->form->taps, 0);
    hud->hide(false);
    driver.settle();
    EXPECT_FALSE(driver.isBusyIndicatorShown());
    EXPECT_TRUE(driver.tap({"提交", {}, "UIButton", 0}));
}

TEST_F(AppDriverTest, AToastOverAButtonShowsAndLetsTapsThrough) {
    auto button = driver.find({"提交", {}, "UIButton", 0});
    ASSERT_TRUE(button);
    // The toast is placed over the button's centre.
    ui::Toast::show(*app->form->view(), "已保存", button->frame().center(), 1.0);
    driver.settle();
    EXPECT_EQ(driver.toasts(), std::vector<std::string>{"已保存"});
    EXPECT_TRUE(driver.isTextVisible("已保存"));
    // The tap still reaches the button under the toast.
    EXPECT_TRUE(driver.tap({"提交", {}, "UIButton", 0}));
    EXPECT_EQ(app->form->taps, 1);

    // Under an alert the toast is covered like everything else on the screen.
    driver.back();
    ui::Toast::show(*app->form->view(), "已保存", button->frame().center(), 1.0);
    ui::AlertView::create("提示", "请求服务器失败", {}, "确定")->show();
    driver.settle();
    EXPECT_FALSE(driver.isTextVisible("已保存"));
}

TEST_F(AppDriverTest, TypingPassesEachKeyThroughTheFieldsGate) {
    EXPECT_FALSE(driver.typeText("1"));  // nothing has the focus yet
    // Tapping the placeholder gives the field the focus.
    ASSERT_TRUE(driver.tapText("请输入验证码"));
    // Of the eight keys, the gate lets in the first six and refuses the rest, and typeText still
    // reports success.
    ASSERT_TRUE(driver.typeText("12345678"));
    EXPECT_EQ(app->form->field->text(), "123456");
    // Erasing two characters leaves four of the six.
    ASSERT_TRUE(driver.eraseText(2));
    EXPECT_EQ(app->form->field->text(), "1234");
}

TEST_F(AppDriverTest, AlertsCoverTheScreenAndTheirButtonsArePressed) {
    auto alert = ui::AlertView::create("提示", "请求服务器失败", {}, "确定");
    // The tag is reported back through driver.alerts().
    alert->setTag(7);
    alert->show();
    driver.settle();
    auto shown = driver.alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "请求服务器失败");
    EXPECT_EQ(shown[0].tag, 7);
    // While the alert shows, the field behind it counts as hidden.
    EXPECT_FALSE(driver.isTextVisible("请输入验证码"));
    // "取消" is not one of the alert's buttons, so nothing is pressed.
    EXPECT_FALSE(driver.pressAlertButton("取消"));
    EXPECT_TRUE(driver.pressAlertButton("确定"));
    EXPECT_TRUE(driver.alerts().empty());
    EXPECT_TRUE(driver.isTextVisible("请输入验证码"));
}

// A label with a button laid over it, as an address bar whose taps a clear button takes.
struct TapAreaCase {
    const char* name;
    // dress changes the button before it is added; labelSeen is whether the label under it should
    // count as visible.
    std::function<void(ui::Button&)> dress;
    bool labelSeen;
};

TEST_F(AppDriverTest, OnlyAButtonThatShowsNothingLetsTheLabelUnderItBeSeen) {
    const TapAreaCase cases[] = {
        {"clear, no title, no image", [](ui::Button&) {}, true},
        {"a title", [](ui::Button& button) { button.setTitle("选择"); }, false},
        {"a background colour",
         [](ui::Button& button) { button.setBackgroundColor(ui::Color::white()); }, false},
        {"an image",
         [](ui::Button& button) {
             button.setImage(ui::Image::withColor(ui::Color::black(), {10, 10}));
         },
         false},
    };
    for (const auto& tapArea : cases) {
        SCOPED_TRACE(tapArea.name);
        auto screen = ui::ViewController::create();
        screen->view()->addSubview(ui::Label::create("位置:人民广场", {10, 100, 300, 40}));
        // The button has the label's frame and is laid over it.
        auto button = ui::Button::create(ui::ButtonType::Custom, {10, 100, 300, 40});
        button->setAccessibilityIdentifier("addressBar");
        int taps = 0;
        button->onTap([&taps](ui::Button&) { ++taps; });
        tapArea.dress(*button);
        screen->view()->addSubview(button);
        driver.window().setRootViewController(screen);
        driver.settle();

        // Only the undressed button leaves the label visible.
        EXPECT_EQ(driver.isTextVisible("位置:.*"), tapArea.labelSeen);
        EXPECT_TRUE(driver.isVisible({{}, "addressBar", {}, 0}));
        // Either way the taps go to the button.
        ASSERT_TRUE(driver.tap({{}, "addressBar", {}, 0}));
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(AppDriverTest, AClearButtonInsideAPanelOverALabelStillHidesIt) {
    auto screen = ui::ViewController::create();
    screen->view()->addSubview(ui::Label::create("位置:人民广场", {10, 100, 300, 40}));
    auto panel = ui::View::create({0, 80, 320, 100});
    panel->setBackgroundColor(ui::Color::white());
    // The clear button alone would not hide the label, but the white panel it sits in does: the
    // panel spans y 80 to 180 over the label's 100 to 140.
    panel->addSubview(ui::Button::create(ui::ButtonType::Custom, {10, 20, 300, 40}));
    screen->view()->addSubview(panel);
    driver.window().setRootViewController(screen);
    driver.settle();
    EXPECT_FALSE(driver.isTextVisible("位置:.*"));
}

TEST_F(AppDriverTest, ACaptionOverlappedAtItsMiddleIsSeenAndTappedWhereItShows) {
    auto screen = ui::ViewController::create();
    auto service = ui::Button::create(ui::ButtonType::Custom, {100, 100, 70, 70});
    // The caption sits at y=50 inside the button, so in the screen it spans x 100 to 170 and y 150
    // to 168, with its middle at (135, 159).
    service->addSubview(ui::Label::create("预约用车", {0, 50, 70, 18}));
    int serviceTaps = 0;
    service->onTap([&serviceTaps](ui::Button&) { ++serviceTaps; });
    screen->view()->addSubview(service);
    // An arrow whose frame reaches into the caption's lower half, across its middle.
    auto arrow = ui::Button::create(ui::ButtonType::Custom, {110, 158, 50, 50});
    // The arrow covers x 110 to 160 from y 158 down, which takes in that middle point; the strip
    // from y 150 to 158 and the caption's ends stay clear.
    arrow->setImage(ui::Image::withColor(ui::Color::black(), {10, 10}));
    int arrowTaps = 0;
    arrow->onTap([&arrowTaps](ui::Button&) { ++arrowTaps; });
    screen->view()->addSubview(arrow);
    driver.window().setRootViewController(screen);
    driver.settle();

    // The tap goes where the caption shows, so the service button gets it and the arrow does not.
    ASSERT_TRUE(driver.tapText("预约用车"));
    EXPECT_EQ(serviceTaps, 1);
    EXPECT_EQ(arrowTaps, 0);

    // Covered all over, the caption is not seen.
    arrow->setFrame({90, 140, 100, 100});
    // The new frame, x 90 to 190 and y 140 to 240, covers the whole caption.
    driver.settle();
    EXPECT_FALSE(driver.isTextVisible("预约用车"));
}

// A list of fifty numbered rows that remembers the row picked.
class NumberList : public ui::ViewController,
                   public ui::TableViewDataSource,
                   public ui::TableViewDelegate {
  public:
    // Set by didSelectRow; it stays empty until a row is selected.
    std::optional<int> picked;

    // Every section has 50 rows, numbered 0 to 49.
    int numberOfRows(ui::TableView&, int) override { return 50; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override {
        // A cell with the "Cell" identifier is reused when the table has one; otherwise a new one
        // is created.
        auto cell = table.dequeueReusableCell("Cell");
        if (!cell) {
            cell = ui::TableViewCell::create(ui::TableViewCellStyle::Default, "Cell");
        }
        cell->textLabel()->setText("第" + std::to_string(path.row) + "行");
        return cell;
    }
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override { picked = path.row; }

  protected:
    void viewDidLoad() override {
        // The table takes shared pointers to this controller as both data source and delegate, and
        // shared_from_this needs the controller to be held by a shared_ptr already.
        auto self = std::dynamic_pointer_cast<NumberList>(shared_from_this());
        auto table = ui::TableView::create(view()->bounds());
        table->setDataSource(self);
        table->setDelegate(self);
        view()->addSubview(table);
    }
};

TEST_F(AppDriverTest, SelectsARowOffScreenByScrollingItIntoView) {
    auto list = ui::ViewController::make<NumberList>();
    driver.window().setRootViewController(list);
    driver.settle();
    // Row 40 lies beyond the first screenful.
    EXPECT_FALSE(driver.isTextVisible("第40行"));
    // selectRow scrolls the row into view before selecting it.
    ASSERT_TRUE(driver.selectRow(0, 40));
    EXPECT_EQ(list->picked, 40);
    EXPECT_TRUE(driver.isTextVisible("第40行"));
    // Row 50 does not exist, so the selection fails.
    EXPECT_FALSE(driver.selectRow(0, 50));
}

}  // namespace
