/*
 * Registers the test hooks. Each is a thin call into ServiceState or RequestLog that answers a
 * JSON value or throws a Refusal.
 */
#include "service/TestHookRoutes.h"

#include "service/ApiRouter.h"
#include "service/Refusal.h"

namespace service {

void TestHookRoutes::addTo(ApiRouter& router) {
    router.hook("GET", "/_log", [this](const RequestParams&) { return log_.entries(); });
    router.hook("POST", "/_log/clear", [this](const RequestParams&) {
        log_.clear();
        return Envelope::result(Envelope::kSuccess, "request log cleared");
    });
    router.hook("POST", "/_takeover",
                [this](const RequestParams& params) { return takeOver(params); });
    router.hook("GET", "/_sms",
                [this](const RequestParams& params) { return lastSmsCode(params); });
    router.hook("POST", "/_reset", [this](const RequestParams&) { return reset(); });
}

nlohmann::json TestHookRoutes::takeOver(const RequestParams& params) {
    // takeOver answers false for an lrid with no record, which becomes this refusal.
    if (!state_.loginRecords().takeOver(params.integer("lrid"))) {
        throw Refusal("no login record with that lrid");
    }
    return Envelope::result(Envelope::kSuccess, "login record taken over");
}

nlohmann::json TestHookRoutes::lastSmsCode(const RequestParams& params) {
    // text refuses a missing phone, but an empty phone is looked up like any other.
    const std::string& phone = params.text("phone");
    auto code = state_.smsCodes().lastSentTo(phone);
    if (!code) {
        throw Refusal("no SMS code was sent to that phone");
    }
    return {{"phone", phone}, {"code", *code}};
}

nlohmann::json TestHookRoutes::reset() {
    // Clearing the log as well leaves no requests from before the reset in /_log.
    state_.reset();
    log_.clear();
    return Envelope::result(Envelope::kSuccess, "service reset to the demo data");
}

}  // namespace service
