#include "flows/FlowRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "flows/FlowParser.h"
#include "foundation/RunLoop.h"
#include "render/Renderer.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

// A screen with a field and a button that shows what was typed, after a short delay as a
// server's answer would come.
class EchoScreen : public ui::ViewController {
  protected:
    void viewDidLoad() override {
        setTitle("回声");
        view()->setBackgroundColor(ui::Color::white());
        auto field = ui::TextField::create({20, 100, 280, 30});
        field->setPlaceholder("内容");
        view()->addSubview(field);
        auto echo = ui::Label::create("", {20, 200, 280, 30});
        view()->addSubview(echo);
        auto button = ui::Button::create();
        button->setFrame({20, 150, 100, 40});
        button->setTitle("发送");
        button->setTitleColor(ui::Color::black());
        std::weak_ptr<ui::TextField> weakField = field;
        std::weak_ptr<ui::Label> weakEcho = echo;
        button->addTarget(ui::ControlEvent::TouchUpInside, [weakField, weakEcho](ui::Control&) {
            auto text = weakField.lock()->text();
            foundation::RunLoop::main().postAfter(0.2, [weakEcho, text] {
                if (auto label = weakEcho.lock()) {
                    label->setText("回声：" + text);
                }
            });
        });
        view()->addSubview(button);
    }
};

// A screen whose buttons are answered with an alert ("提醒") or the next screen ("下一页") on the
// turn of the run loop after the layout pass that ends the tap's settling: what a failed step's
// report meets when an answer of the service comes in just then.
class AnsweringScreen : public ui::ViewController {
  protected:
    void viewDidLoad() override {
        setTitle("应答");
        view()->setBackgroundColor(ui::Color::white());
        addButton("提醒", 100, Answer::Alert);
        addButton("下一页", 150, Answer::NextScreen);
    }

    void viewDidLayoutSubviews() override {
        auto answer = std::exchange(pending_, std::nullopt);
        if (!answer) {
            return;
        }
        std::weak_ptr<ui::ViewController> weakSelf = shared_from_this();
        foundation::RunLoop::main().post([weakSelf, answer = *answer] {
            auto self = weakSelf.lock();
            if (!self) {
                return;
            }
            if (answer == Answer::Alert) {
                ui::AlertView::create("提示", "已提醒", {}, "知道了")->show();
            } else if (auto navigation = self->navigationController()) {
                auto next = ui::ViewController::create();
                next->setTitle("第二页");
                next->view()->addSubview(ui::Label::create("下一页的内容", {20, 100, 280, 30}));
                navigation->push(next, false);
            }
        });
    }

  private:
    enum class Answer { Alert, NextScreen };

    void addButton(const std::string& title, double top, Answer answer) {
        auto button = ui::Button::create();
        button->setFrame({20, top, 100, 40});
        button->setTitle(title);
        button->setTitleColor(ui::Color::black());
        std::weak_ptr<ui::ViewController> weakSelf = shared_from_this();
        button->addTarget(ui::ControlEvent::TouchUpInside, [weakSelf, answer](ui::Control&) {
            if (auto self = std::static_pointer_cast<AnsweringScreen>(weakSelf.lock())) {
                self->pending_ = answer;
                self->view()->setNeedsLayout();
            }
        });
        view()->addSubview(button);
    }

    std::optional<Answer> pending_;
};

// A pad that says whether the last tap on it was a single or a double one.
class TapPad : public ui::Label {
  public:
    static std::shared_ptr<TapPad> create(const ui::Rect& frame) {
        auto pad = std::shared_ptr<TapPad>(new TapPad(frame));
        pad->setText("点这里");
        pad->setUserInteractionEnabled(true);
        return pad;
    }
    void touchesEnded(const ui::Touch& touch) override {
        setText(touch.tapCount == 2 ? "双击了" : "单击了");
    }

  private:
    using Label::Label;
};

// Numbered pages: each has a tap pad and a button "下一页" at one place that slides the next
// page in, so a tap that reached the page sliding in would open one more.
class PageScreen : public ui::ViewController {
  protected:
    void viewDidLoad() override {
        int number = navigationController() ? navigationController()->viewControllers().size() : 1;
        view()->setBackgroundColor(ui::Color::white());
        view()->addSubview(
            ui::Label::create("第" + std::to_string(number) + "页", {20, 80, 280, 30}));
        view()->addSubview(TapPad::create({20, 120, 280, 60}));
        auto button = ui::Button::create();
        button->setFrame({20, 200, 100, 40});
        button->setTitle("下一页");
        button->setTitleColor(ui::Color::black());
        button->addTarget(ui::ControlEvent::TouchUpInside, whileAlive([this] {
                              navigationController()->push(ui::ViewController::make<PageScreen>(),
                                                           true);
                          }));
        view()->addSubview(button);
    }
};

// An application of one screen at the root of a navigation stack.
template <typename Screen>
class OneScreenApp : public ui::ApplicationDelegate {
  public:
    bool didFinishLaunching() override {
        window_ = ui::Window::create(ui::Application::shared().mainScreenBounds());
        window_->makeKeyAndVisible();
        window_->setRootViewController(
            ui::NavigationController::create(ui::ViewController::make<Screen>()));
        return true;
    }

  private:
    std::shared_ptr<ui::Window> window_;
};

class FlowRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        render::Renderer::installPlatformServices();
        directory =
            std::filesystem::temp_directory_path() /
            ("flow-runner-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    template <typename Screen = EchoScreen>
    bool run(const std::string& yaml) {
        auto parsed = flows::FlowParser::parse(yaml);
        EXPECT_TRUE(std::holds_alternative<flows::Flow>(parsed));
        flows::FlowRunner::Options options;
        options.screenshotDirectory = directory.string();
        options.waitSeconds = 1.0;
        flows::FlowRunner runner([] { return std::make_shared<OneScreenApp<Screen>>(); }, options,
                                 report);
        return runner.run(std::get<flows::Flow>(parsed));
    }

    std::filesystem::path directory;
    std::ostringstream report;
};

TEST_F(FlowRunnerTest, RunsAJourneyAndWritesScreenshots) {
    EXPECT_TRUE(run(R"(appId: test
---
- launchApp
- tapOn: "内容"
- inputText: "你好 world"
- eraseText: 2
- tapOn: "发送"
- assertVisible: "回声：你好 wor"
- assertNotVisible: "回声：你好 world"
- takeScreenshot: echo
)")) << report.str();
    EXPECT_TRUE(std::filesystem::exists(directory / "echo.png"));
}

TEST_F(FlowRunnerTest, AFailedStepReportsWhatIsOnTheScreenAndKeepsAScreenshot) {
    EXPECT_FALSE(run(R"(appId: test
---
- launchApp
- assertVisible: "发送"
- tapOn: "不存在"
- back
)"));
    auto text = report.str();
    EXPECT_NE(text.find("Step 3 (line 5) failed: tapOn: text=\"不存在\""), std::string::npos)
        << text;
    EXPECT_NE(text.find("Visible texts:\n  发送\n  回声\n"), std::string::npos) << text;
    EXPECT_NE(text.find("UITextField"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(directory / "failure.png"));
}

// The texts and the hierarchy describe the screen that the screenshot shows: the one that stands
// once the application has taken in what arrived, such as an alert or the next screen that came
// while the step failed, and not the screen before it.
TEST_F(FlowRunnerTest, AFailedStepReportsTheScreenItsScreenshotShows) {
    struct Case {
        const char* tap;
        std::vector<std::string> shownTexts;
        const char* inHierarchy;
    };
    for (const auto& c : {Case{"提醒", {"提示", "已提醒", "知道了"}, "UIAlertView"},
                          Case{"下一页", {"下一页的内容", "应答", "第二页"}, "下一页的内容"}}) {
        SCOPED_TRACE(c.tap);
        report.str("");
        // Typing with no field focused fails at once, while the answer to the tap is on its way.
        EXPECT_FALSE(run<AnsweringScreen>("appId: test\n---\n- launchApp\n- tapOn: \"" +
                                          std::string(c.tap) + "\"\n- inputText: \"x\"\n"));
        auto text = report.str();
        auto hierarchyStart = text.find("View hierarchy:");
        ASSERT_NE(hierarchyStart, std::string::npos) << text;
        std::string texts = "Visible texts:\n";
        for (const auto& shown : c.shownTexts) {
            texts += "  " + shown + "\n";
        }
        EXPECT_NE(text.find(texts + "View hierarchy:"), std::string::npos) << text;
        EXPECT_NE(text.find(c.inHierarchy, hierarchyStart), std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(directory / "failure.png"));
    }
}

TEST_F(FlowRunnerTest, TapsAtPointsSwipesAndPressesKeys) {
    EXPECT_TRUE(run(R"(appId: test
---
- launchApp
- setLocation: {latitude: 31.1443, longitude: 121.8083}
- tapOn: {point: "50%, 20.2%"}
- inputText: "abc"
- pressKey: Backspace
- pressKey: Enter
- swipe: {start: "50%, 80%", end: "50%, 20%"}
- swipe: {from: {text: "发送"}, direction: LEFT}
- tapOn: {point: "50, 170"}
- waitForAnimationToEnd
- assertVisible: "回声：ab"
- scrollUntilVisible: {element: "回声：ab"}
)")) << report.str();
}

TEST_F(FlowRunnerTest, HidingTheKeyboardEndsTyping) {
    EXPECT_FALSE(run(R"(appId: test
---
- launchApp
- tapOn: "内容"
- inputText: "a"
- hideKeyboard
- inputText: "b"
)"));
    EXPECT_NE(report.str().find("Step 5 (line 7) failed: inputText: \"b\""), std::string::npos)
        << report.str();
}

// A paste puts the clipboard into the focused field whole; with no field focused it fails.
TEST_F(FlowRunnerTest, PastesTheClipboardIntoTheFocusedField) {
    EXPECT_TRUE(run(R"(appId: test
---
- launchApp
- setClipboard: "你好"
- tapOn: "内容"
- pasteText
- pasteText
- tapOn: "发送"
- assertVisible: "回声：你好你好"
)")) << report.str();
    report.str("");
    EXPECT_FALSE(run(R"(appId: test
---
- launchApp
- setClipboard: "你好"
- pasteText
)"));
    EXPECT_NE(report.str().find("Step 3 (line 5) failed: pasteText"), std::string::npos)
        << report.str();
}

TEST_F(FlowRunnerTest, StepsBeforeLaunchFail) {
    EXPECT_FALSE(run("appId: test\n---\n- tapOn: \"发送\"\n"));
    EXPECT_NE(report.str().find("must launch the application"), std::string::npos);
}

// The runner double-taps as a person does, and waits for a screen to slide in before it taps
// on it: a double tap on a button opens one page, and a tap on the page that came opens the next.
TEST_F(FlowRunnerTest, DoubleTapsAndWaitsForAScreenToSlideIn) {
    EXPECT_TRUE(run<PageScreen>(R"(appId: test
---
- launchApp
- doubleTapOn: "点这里"
- assertVisible: "双击了"
- tapOn: "双击了"
- assertVisible: "单击了"
- doubleTapOn: "下一页"
- assertVisible: "第2页"
- assertNotVisible: "第3页"
- tapOn: "下一页"
- assertVisible: "第3页"
- doubleTapOn: {point: "50%, 26%"}
- assertVisible: "双击了"
)")) << report.str();
}

}  // namespace
