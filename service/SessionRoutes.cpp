/*
 * Registers the session paths and answers them from ServiceState. The version check compares the
 * app's version with the demo data's appVersion minimum and latest. The session check turns the
 * login record's status into an envelope or a Refusal.
 */
#include "service/SessionRoutes.h"

#include <stdexcept>
#include <string>

#include "service/ApiRouter.h"
#include "service/AppVersion.h"
#include "service/Refusal.h"

namespace service {

namespace {

// A version of the demo data's "appVersion", which loading has checked.
AppVersion settingVersion(const nlohmann::json& appVersion, const char* key) {
    // at throws when the key is missing, and get throws when its value is not a string, before
    // parse is reached.
    auto version = AppVersion::parse(appVersion.at(key).get<std::string>());
    if (!version) {
        throw std::runtime_error(std::string("the demo data's appVersion.") + key +
                                 " is not a version");
    }
    return *version;
}

}  // namespace

void SessionRoutes::addTo(ApiRouter& router) {
    router.get("Order/CheckVersion", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return checkVersion(params); });
    router.get("Customer/WhetherQuit", EnvelopeForm::OperateResult,
               [this](const RequestParams& params) { return whetherQuit(params); });
    // Changes no state and reads no parameter.
    router.get("Driver/Logout", EnvelopeForm::TopLevel, [](const RequestParams&) {
        return Envelope::result(Envelope::kSuccess, "退出成功");
    });
}

nlohmann::json SessionRoutes::checkVersion(const RequestParams& params) {
    // Read only so that a missing or non-numeric appType or terminalType is refused; the values
    // are not used.
    params.integer("appType");
    params.integer("terminalType");
    auto version = AppVersion::parse(params.text("version"));
    if (!version) {
        throw Refusal("参数格式不正确：version");
    }
    const nlohmann::json& appVersion = state_.setting("appVersion");
    // Minimum is tested first, so a version below both bounds is kUpdateRequired; at or above
    // minimum but below latest gives kUpdateAdvised.
    int result = kVersionCurrent;
    if (*version < settingVersion(appVersion, "minimum")) {
        result = kUpdateRequired;
    } else if (*version < settingVersion(appVersion, "latest")) {
        result = kUpdateAdvised;
    }
    return {{"result", result}, {"url", appVersion.at("url")}};
}

nlohmann::json SessionRoutes::whetherQuit(const RequestParams& params) {
    switch (state_.loginRecords().status(params.integer("lrid"))) {
        case LoginRecords::Status::Active:
            return Envelope::wrap(EnvelopeForm::OperateResult, Envelope::kSuccess, "登录有效");
        case LoginRecords::Status::TakenOver:
            return Envelope::wrap(EnvelopeForm::OperateResult, kTakenOver,
                                  "您的帐号在其他设备登录");
        case LoginRecords::Status::SignedOut:
            throw Refusal("该登录已退出");
        // Unknown leaves the switch for the refusal below it, which also covers any status this
        // switch does not list.
        case LoginRecords::Status::Unknown:
            break;
    }
    throw Refusal("登录记录不存在");
}

}  // namespace service
