/*
 * Ties the platform's launch, activation and URL events to the application's services. Launch
 * creates the window, starts the map manager, registers with the chat SDK and the crash reporter,
 * then puts the login screen up. A reopening URL whose host is "safepay" goes to the wallet
 * service; any other goes to the chat SDK, whose payment answers come back through onResp and
 * leave as a ChatPayResult notification.
 */
#include "app/AppDelegate.h"

#include "app/ChatPayResult.h"
#include "crash/CrashReporter.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Url.h"
#include "pay/WalletApi.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"

namespace app {

std::shared_ptr<AppDelegate> AppDelegate::shared() {
    // Null when the running delegate is of another type, since the dynamic cast then fails.
    return std::dynamic_pointer_cast<AppDelegate>(ui::Application::shared().delegate());
}

bool AppDelegate::application_didFinishLaunchingWithOptions() {
    window = ui::Window::create(ui::Application::shared().mainScreenBounds());
    window->setBackgroundColor(ui::Color::white());
    window->makeKeyAndVisible();

    mapManager = std::make_unique<mapkit::MapManager>();
    // A failed map start is only logged; launch goes on without it.
    if (!mapManager->start(kMapAccessKey)) {
        foundation::Log::write("manager start failed!");
    }
    pay::ChatApi::registerApp(kChatAppId, kChatAppDescription);
    crash::CrashReporter::startWithAppId(kCrashReporterAppId);

    // The login screen goes up only after every service above has been started.
    returnToLogin(*window);
    return true;
}

std::shared_ptr<account::LoginViewController> AppDelegate::returnToLogin(ui::Window& target) {
    loginview = account::LoginViewController::create();
    target.setRootViewController(ui::NavigationController::create(loginview));
    return loginview;
}

void AppDelegate::applicationDidBecomeActive() {
    // Each activation posts "huifu" with no payload.
    foundation::NotificationCenter::defaultCenter().post("huifu");
}

bool AppDelegate::application_openURL_sourceApplication_annotation(
    const std::string& url, const std::string& /*sourceApplication*/) {
    auto parsed = foundation::Url::parse(url);
    if (parsed && parsed->host() == "safepay") {
        pay::WalletApi::defaultService().processOrderWithPaymentResult(
            url, [](const pay::WalletApi::Result& result) {
                // The result text holds the signed order: only its status is worth a line.
                auto status = result.find("resultStatus");
                foundation::Log::write("resultStatus = " +
                                       (status == result.end() ? "(null)" : status->second));
            });
        return true;
    }
    // The chat SDK gets a weak reference to this delegate for its answers; its return says whether
    // it handled the URL.
    return pay::ChatApi::handleOpenURL(url, weak_from_this());
}

void AppDelegate::onResp(const pay::ChatResponse& response) {
    if (response.kind != pay::ChatResponse::Kind::Payment) {
        return;
    }
    // Starts as success; any non-zero error code turns it into fail, so only code 0 counts as
    // paid, and the prepay id goes out either way.
    ChatPayResult result{ChatPayResult::kSuccess, response.prepayId};
    if (response.errorCode != 0) {
        foundation::Log::write("错误，retcode = " + std::to_string(response.errorCode) +
                               ", retstr = " + response.errorText);
        result.status = ChatPayResult::kFail;
    }
    foundation::NotificationCenter::defaultCenter().post(ChatPayResult::kNotification,
                                                         std::move(result));
}

}  // namespace app
