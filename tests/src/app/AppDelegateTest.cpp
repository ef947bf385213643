/*
 * Launches the application delegate through the app driver and checks what launch starts and the
 * login stack it shows. It also covers the activation notification, how return URLs are routed,
 * and how chat SDK payment responses become notifications. NotificationRecorder subscribes to one
 * notification name and turns each object into text, so tests compare plain strings. SetUp resets
 * the static map, chat, wallet and crash services before each test, so no launch sees state left
 * by another.
 */
#include "app/AppDelegate.h"

#include <gtest/gtest.h>

#include <any>
#include <thread>

#include "app/ChatPayResult.h"
#include "crash/CrashReporter.h"
#include "foundation/LogCapture.h"
#include "foundation/NotificationCenter.h"
#include "pay/WalletApi.h"
#include "testing/AppDriver.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"

namespace {

using app::AppDelegate;

// Records the notifications of one name: their objects and the threads they arrived on.
class NotificationRecorder {
  public:
    explicit NotificationRecorder(const std::string& name)
        : token_(foundation::NotificationCenter::defaultCenter().addObserver(
              name, [this](const foundation::Notification& notification) {
                  // A ChatPayResult becomes "status prepayId". Any other value becomes "(other)"
                  // and an empty object "(none)".
                  const auto* result = std::any_cast<app::ChatPayResult>(&notification.object);
                  objects.push_back(result ? result->status + " " + result->prepayId
                                    : notification.object.has_value() ? std::string("(other)")
                                                                      : std::string("(none)"));
                  // The arrival thread is kept so tests can check that delivery happened on the
                  // test's own thread.
                  threads.push_back(std::this_thread::get_id());
              })) {}
    std::vector<std::string> objects;
    std::vector<std::thread::id> threads;

  private:
    foundation::ObserverToken token_;
};

class AppDelegateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mapkit::MapManager::resetForTesting();
        pay::ChatApi::resetForTesting();
        pay::WalletApi::resetForTesting();
        crash::CrashReporter::resetForTesting();
    }
    // After the test, only the chat and map services are reset again.
    void TearDown() override {
        pay::ChatApi::resetForTesting();
        mapkit::MapManager::resetForTesting();
    }
    bool launch() { return driver.launch(delegate); }

    uitest::AppDriver driver;
    // A fresh delegate is made for each test, and launch hands it to the driver.
    std::shared_ptr<AppDelegate> delegate = std::make_shared<AppDelegate>();
};

TEST_F(AppDelegateTest, LaunchStartsTheServicesAndShowsTheLoginScreenInANavigationStack) {
    ASSERT_TRUE(launch());
    EXPECT_EQ(AppDelegate::shared(), delegate);
    EXPECT_EQ(mapkit::MapManager::startedKeys(),
              std::vector<std::string>{AppDelegate::kMapAccessKey});
    EXPECT_TRUE(delegate->mapManager && delegate->mapManager->isStarted());
    EXPECT_EQ(pay::ChatApi::registeredAppId(), "wxe1f07b9d3a6c5847");
    EXPECT_EQ(pay::ChatApi::registeredDescription(), "demo 2.0");
    EXPECT_EQ(crash::CrashReporter::startedAppId(), "517462391");

    ASSERT_TRUE(delegate->window);
    EXPECT_EQ(ui::Application::shared().keyWindow(), delegate->window);
    EXPECT_EQ(delegate->window->backgroundColor(), ui::Color::white());
    auto stack = driver.navigationStack();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0], delegate->loginview);
    // Launch leaves all three session models empty.
    EXPECT_FALSE(delegate->user || delegate->brnussModel || delegate->userPersonModel);
}

TEST_F(AppDelegateTest, RefusedMapStartIsOnlyLoggedAndTheLoginScreenStillShows) {
    mapkit::MapManager::setRefusesStart(true);
    foundation::LogCapture log;
    ASSERT_TRUE(launch());
    EXPECT_TRUE(log.contains("manager start failed!"));
    EXPECT_EQ(driver.topScreen(), delegate->loginview);
}

TEST_F(AppDelegateTest, BecomingActivePostsHuifuEachTime) {
    NotificationRecorder huifu("huifu");
    ASSERT_TRUE(launch());
    // Launch itself posts once, and each later activation posts again, each time with no object.
    EXPECT_EQ(huifu.objects.size(), 1u);
    delegate->applicationDidBecomeActive();
    EXPECT_EQ(huifu.objects, (std::vector<std::string>{"(none)", "(none)"}));
}

TEST_F(AppDelegateTest, ReturnUrlsGoToTheWalletBySafepayHostAndOtherwiseToTheChatSdk) {
    ASSERT_TRUE(launch());
    foundation::LogCapture log;
    // With no payment waiting, the stand-by handler logs the status only: the result holds the
    // signed order.
    EXPECT_TRUE(delegate->application_openURL_sourceApplication_annotation(
        "ondrel://safepay/?resultStatus=4000&result=partner%3D%222088%22%26sign%3D%22c2lnbmVk%22"
        "&memo=",
        "wallet"));
    // The safepay host sent the URL to the wallet, which recorded it; the logged line carries only
    // resultStatus and not the signed result.
    EXPECT_EQ(pay::WalletApi::defaultService().processedUrls().size(), 1u);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"resultStatus = 4000"});

    // Not the wallet's: the chat SDK answers, whether or not the URL is its own.
    EXPECT_TRUE(delegate->application_openURL_sourceApplication_annotation(
        "wxe1f07b9d3a6c5847://pay/?ret=0", "chat"));
    // A URL with no host, or with a host other than safepay, goes to the chat SDK, which refuses
    // both. The wallet count stays at one.
    EXPECT_FALSE(delegate->application_openURL_sourceApplication_annotation("ondrel:no-host", "x"));
    EXPECT_FALSE(delegate->application_openURL_sourceApplication_annotation(
        "other://safepay.example/", "x"));
    EXPECT_EQ(pay::WalletApi::defaultService().processedUrls().size(), 1u);
}

TEST_F(AppDelegateTest, PaymentAnswersReachObserversOnTheMainThread) {
    ASSERT_TRUE(launch());
    NotificationRecorder payments("ORDER_PAY_NOTIFICATION");
    foundation::LogCapture log;
    struct Case {
        pay::ChatResponse response;
        const char* object;
    };
    const Case cases[] = {
        {{pay::ChatResponse::Kind::Payment, 0, "", "prepay1"}, "success prepay1"},
        {{pay::ChatResponse::Kind::Payment, -2, "用户取消", "prepay2"}, "fail prepay2"},
        {{pay::ChatResponse::Kind::Payment, 3, "x", ""}, "fail "},
    };
    for (const auto& c : cases) {
        pay::ChatApi::deliver(c.response, delegate);
    }
    // A message response is not a payment and posts nothing.
    pay::ChatApi::deliver({pay::ChatResponse::Kind::Message, 0, "", ""}, delegate);
    EXPECT_TRUE(payments.objects.empty());  // never inside the SDK's call
    // Settling runs the main-thread queue where the three posts wait.
    driver.settle();

    ASSERT_EQ(payments.objects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Error code 0 maps to success and any other code to fail, each followed by the prepay id,
        // which may be empty.
        EXPECT_EQ(payments.objects[i], cases[i].object);
        EXPECT_EQ(payments.threads[i], std::this_thread::get_id());
    }
    // The failure with code -2 also logs its code and its text.
    EXPECT_TRUE(log.contains("错误，retcode = -2, retstr = 用户取消"));
}

}  // namespace
