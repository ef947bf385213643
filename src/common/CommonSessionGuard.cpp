/*
 * Asks the service whether a login record has been quit. When the reply's operateResult code is 2,
 * the app returns to the login screen and, one second later, shows an alert about a login on
 * another device. The edition overload looks up that edition's login record id and forwards it;
 * without an id, no request is sent.
 */
#include "app/AppDelegate.h"
#include "common/Common.h"
#include "foundation/RunLoop.h"
#include "net/Envelope.h"
#include "requests/ServiceCall.h"
#include "ui/AlertView.h"
#include "ui/Application.h"

namespace common {

namespace {

void returnToLogin() {
    auto delegate = app::AppDelegate::shared();
    auto window = ui::Application::shared().keyWindow();
    // If either the delegate or the key window is missing, the return to login is skipped, but the
    // alert below is still scheduled.
    if (delegate && window) {
        delegate->returnToLogin(*window);
    }
    // Posted to the main run loop with a 1.0-second delay, so the alert appears after the return
    // to login has started.
    foundation::RunLoop::main().postAfter(1.0, [] {
        ui::AlertView::create("提示", "您的帐号在其他设备登录，请检查您的帐号是否安全", {}, "确定")
            ->show();
    });
}

}  // namespace

void Common::lgoutGetLoad(const std::optional<std::string>& loginRecordId) {
    if (!loginRecordId) {
        return;
    }
    net::Parameters parameters;
    parameters["lrid"] = *loginRecordId;
    requests::ServiceCall::get("Customer/WhetherQuit", parameters)
        .failureAlert("网络连接错误", "网络断开，请检查网络情况！")
        .send([](const std::optional<net::Json>& answer) {
            // Only "Code" 2 inside "operateResult" means another device took the account over.
            if (net::Envelope::code(answer, "operateResult") == 2) {
                returnToLogin();
            }
        });
}

void Common::lgoutGetLoad(app::Edition edition) {
    lgoutGetLoad(app::Session::loginRecordId(edition));
}

}  // namespace common
