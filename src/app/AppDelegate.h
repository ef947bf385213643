#pragma once

#include <memory>
#include <string>

#include "account/LoginViewController.h"
#include "map/MapManager.h"
#include "models/BrsnuessModel.h"
#include "models/User.h"
#include "models/UserModel.h"
#include "pay/ChatApi.h"
#include "ui/ApplicationDelegate.h"
#include "ui/Window.h"

namespace app {

// Starts the platform services in a fixed order, puts the login screen on the window, routes the
// URLs through which the payment applications reopen the application, turns the chat
// application's payment answer into "ORDER_PAY_NOTIFICATION" (ChatPayResult), and holds the session
// for the whole run. Other screens reach the session through `AppDelegate::shared()`.
class AppDelegate : public ui::ApplicationDelegate,
                    public pay::ChatApiDelegate,
                    public std::enable_shared_from_this<AppDelegate> {
  public:
    static constexpr const char* kMapAccessKey = "ondrel-demo-map-key";
    static constexpr const char* kChatAppId = "wxe1f07b9d3a6c5847";
    static constexpr const char* kChatAppDescription = "demo 2.0";
    static constexpr const char* kCrashReporterAppId = "517462391";

    // The running application's delegate; nullptr before launch or when another delegate runs.
    static std::shared_ptr<AppDelegate> shared();

    bool application_didFinishLaunchingWithOptions();
    void applicationDidBecomeActive();
    bool application_openURL_sourceApplication_annotation(const std::string& url,
                                                          const std::string& sourceApplication);
    // Called by the chat application's SDK on the main thread.
    void onResp(const pay::ChatResponse& response) override;

    // Every return to the login screen (start-up, sign-out, password change, session takeover):
    // a new login screen, registered as `loginview`, becomes the root of `window` inside a new
    // navigation stack. Nothing stored is cleared. Answers the new screen.
    std::shared_ptr<account::LoginViewController> returnToLogin(ui::Window& window);

    // The session and what lives as long as the process.
    std::shared_ptr<ui::Window> window;
    std::unique_ptr<mapkit::MapManager> mapManager;
    std::shared_ptr<account::LoginViewController> loginview;
    std::shared_ptr<models::User> user;
    std::shared_ptr<models::BrsnuessModel> brnussModel;
    std::shared_ptr<models::UserModel> userPersonModel;

    // The platform's application events.
    bool didFinishLaunching() override { return application_didFinishLaunchingWithOptions(); }
    void didBecomeActive() override { applicationDidBecomeActive(); }
    bool openURL(const std::string& url, const std::string& sourceApplication) override {
        return application_openURL_sourceApplication_annotation(url, sourceApplication);
    }
};

}  // namespace app
