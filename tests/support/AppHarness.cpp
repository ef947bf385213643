#include "support/AppHarness.h"

#include "crash/CrashReporter.h"
#include "foundation/Date.h"
#include "foundation/UserDefaults.h"
#include "http/HttpClient.h"
#include "http/ScriptedAnswer.h"
#include "map/MapManager.h"
#include "map/OfflineStore.h"
#include "pay/ChatApi.h"
#include "pay/WalletApi.h"
#include "places/CityIds.h"
#include "webimage/WebImage.h"

namespace testsupport {

namespace {

void resetStandIns() {
    mapkit::MapManager::resetForTesting();
    // The packages and downloads of an earlier test, kept in its own data folder.
    mapkit::OfflineStore::resetForTesting();
    pay::ChatApi::resetForTesting();
    pay::WalletApi::resetForTesting();
    crash::CrashReporter::resetForTesting();
    // Pictures fetched by an earlier test would otherwise show without a request.
    webimage::WebImage::clearCache();
    // City ids an earlier test's answers told would otherwise be known without an answer.
    places::CityIds::forgetAll();
}

}  // namespace

// Members initialise in declaration order, and the home variable reads home_, so home_ must be
// declared before it; delivery starts as Immediate, and tests switch it themselves.
AppHarness::AppHarness(ui::Size screen)
    : homeVariable_("ONDREL_HOME", home_.path().string()),
      transport_(
          std::make_shared<http::ScriptedTransport>(http::ScriptedTransport::Delivery::Immediate)) {
    foundation::UserDefaults::resetStandardForTesting();
    resetStandIns();
    http::HttpClient::setDefaultTransport(transport_);
    driver_ = std::make_unique<uitest::AppDriver>(screen);
}

AppHarness::~AppHarness() {
    // The driver goes first, while the scripted transport is still the default, and only then is
    // the transport removed.
    driver_.reset();
    http::HttpClient::setDefaultTransport(nullptr);
    resetStandIns();
    foundation::Date::resetNowForTesting();
    foundation::UserDefaults::resetStandardForTesting();
}

void AppHarness::launch() {
    // Each launch makes a new delegate, which stays held by the harness for later lookups.
    delegate_ = std::make_shared<app::AppDelegate>();
    driver_->launch(delegate_);
}

void AppHarness::answer(const std::string& path, const std::string& json) {
    // Answers queue per path and are used in order, one for each request.
    transport_->enqueue(path, http::ScriptedAnswer::json(json));
}

// nullopt when the path was never requested; otherwise the parameters of the latest request.
std::optional<http::Parameters> AppHarness::lastParameters(const std::string& path) const {
    auto requests = transport_->requestsTo(path);
    if (requests.empty()) {
        return std::nullopt;
    }
    return requests.back().parameters;
}

std::optional<http::Effect> AppHarness::lastEffect(const std::string& path) const {
    auto requests = transport_->requestsTo(path);
    if (requests.empty()) {
        return std::nullopt;
    }
    return requests.back().request.effect;
}

// Queues one empty list answer for each of three paths.
void AppHarness::answerHomeRequests() {
    answer("Driver/GetCurrentList", "[]");
    answer("Order/GetEnabledOrderTypeList", "[]");
    answer("PersonalOrder/GetEnabledOrderTypeList", "[]");
}

std::size_t AppHarness::requestCount(const std::string& path) const {
    return transport_->requestsTo(path).size();
}

}  // namespace testsupport
