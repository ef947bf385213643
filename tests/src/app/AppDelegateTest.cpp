#include "app/AppDelegate.h"

#include <gtest/gtest.h>

#include <any>
#include <thread>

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
                  objects.push_back(notification.object.has_value()
                                        ? std::any_cast<std::string>(notification.object)
                                        : std::string("(none)"));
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
    void TearDown() override {
        pay::ChatApi::resetForTesting();
        mapkit::MapManager::resetForTesting();
    }
    bool launch() { return driver.launch(delegate); }

    uitest::AppDriver driver;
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
    EXPECT_EQ(huifu.objects.size(), 1u);
    delegate->applicationDidBecomeActive();
    EXPECT_EQ(huifu.objects, (std::vector<std::string>{"(none)", "(none)"}));
}

TEST_F(AppDelegateTest, ReturnUrlsGoToTheWalletBySafepayHostAndOtherwiseToTheChatSdk) {
    ASSERT_TRUE(launch());
    foundation::LogCapture log;
    EXPECT_TRUE(delegate->application_openURL_sourceApplication_annotation(
        "ondrel://safepay/?resultStatus=4000", "wallet"));
    EXPECT_EQ(pay::WalletApi::defaultService().processedUrls().size(), 1u);
    EXPECT_TRUE(log.contains("result = {\"resultStatus\":\"4000\"}"));

    // Not the wallet's: the chat SDK answers, whether or not the URL is its own.
    EXPECT_TRUE(delegate->application_openURL_sourceApplication_annotation(
        "wxe1f07b9d3a6c5847://pay/?ret=0", "chat"));
    EXPECT_FALSE(delegate->application_openURL_sourceApplication_annotation("ondrel:no-host", "x"));
    EXPECT_FALSE(delegate->application_openURL_sourceApplication_annotation(
        "other://safepay.example/", "x"));
    EXPECT_EQ(pay::WalletApi::defaultService().processedUrls().size(), 1u);
    pay::ChatApi::waitForDeliveries();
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
        {{pay::ChatResponse::Kind::Payment, 0, ""}, "success"},
        {{pay::ChatResponse::Kind::Payment, -2, "用户取消"}, "fail"},
        {{pay::ChatResponse::Kind::Payment, 3, "x"}, "fail"},
    };
    // Each answer arrives on a thread of its own; one at a time keeps their order known.
    for (const auto& c : cases) {
        pay::ChatApi::deliver(c.response, delegate);
        pay::ChatApi::waitForDeliveries();
    }
    pay::ChatApi::deliver({pay::ChatResponse::Kind::Message, 0, ""}, delegate);
    pay::ChatApi::waitForDeliveries();
    EXPECT_TRUE(payments.objects.empty());  // nothing reaches observers off the main thread
    driver.settle();

    ASSERT_EQ(payments.objects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(payments.objects[i], cases[i].object);
        EXPECT_EQ(payments.threads[i], std::this_thread::get_id());
    }
    EXPECT_TRUE(log.contains("错误，retcode = -2, retstr = 用户取消"));
}

}  // namespace
