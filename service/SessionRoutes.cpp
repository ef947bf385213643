#include "service/SessionRoutes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "service/ApiRouter.h"
#include "service/Refusal.h"

namespace service {

namespace {

// "2.10.1" as {2, 10, 1}; nothing for a text that is not numbers joined by dots.
std::optional<std::vector<long long>> versionParts(const std::string& text) {
    auto parts = RequestParams::parseIntegerList(text, '.');
    if (parts &&
        std::any_of(parts->begin(), parts->end(), [](long long part) { return part < 0; })) {
        return std::nullopt;
    }
    return parts;
}

// Compares part by part; a missing part counts as 0, so "2.1" equals "2.1.0".
bool isOlder(const std::vector<long long>& version, const std::vector<long long>& than) {
    for (std::size_t i = 0; i < std::max(version.size(), than.size()); ++i) {
        long long mine = i < version.size() ? version[i] : 0;
        long long theirs = i < than.size() ? than[i] : 0;
        if (mine != theirs) {
            return mine < theirs;
        }
    }
    return false;
}

std::vector<long long> settingVersion(const nlohmann::json& appVersion, const char* key) {
    auto parts = versionParts(appVersion.at(key).get<std::string>());
    if (!parts) {
        throw std::runtime_error(std::string("the demo data's appVersion.") + key +
                                 " is not a version");
    }
    return *parts;
}

}  // namespace

void SessionRoutes::addTo(ApiRouter& router) {
    router.get("Order/CheckVersion", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return checkVersion(params); });
    router.get("Customer/WhetherQuit", EnvelopeForm::OperateResult,
               [this](const RequestParams& params) { return whetherQuit(params); });
    router.get("Driver/Logout", EnvelopeForm::TopLevel, [](const RequestParams&) {
        return Envelope::result(Envelope::kSuccess, "退出成功");
    });
}

nlohmann::json SessionRoutes::checkVersion(const RequestParams& params) {
    params.integer("appType");
    params.integer("terminalType");
    auto version = versionParts(params.text("version"));
    if (!version) {
        throw Refusal("参数格式不正确：version");
    }
    const nlohmann::json& appVersion = state_.setting("appVersion");
    int result = kVersionCurrent;
    if (isOlder(*version, settingVersion(appVersion, "minimum"))) {
        result = kUpdateRequired;
    } else if (isOlder(*version, settingVersion(appVersion, "latest"))) {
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
        case LoginRecords::Status::Unknown:
            break;
    }
    throw Refusal("登录记录不存在");
}

}  // namespace service
