/*
 * Talks to the payment platform over HTTP, building every request under baseURL(). send() funnels
 * each reply through one path that logs transport errors and non-object answers and reports them
 * as failures. Each public call then picks its fields with textOf(). A missing key maps to that
 * call's failed answer, so callers get either the platform's values or a failure with a reason.
 */
#include "pay/PaymentPlatform.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "foundation/Log.h"
#include "foundation/Text.h"
#include "http/HttpClient.h"

namespace pay {

namespace {

using Json = nlohmann::json;
// The answer's object, or why there is none (worded for the person).
using Answered = std::function<void(const Json* answer, const std::string& failure)>;

constexpr const char* kDefaultServiceURL = "http://127.0.0.1:8094/";
constexpr const char* kUnreadable = "支付平台的应答无法识别";

// An unset variable reads as empty, which baseURL() treats the same as unset.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Appends only when missing: "a/b" becomes "a/b/", "a/b/" stays, "" becomes "/".
std::string withSlash(std::string url) {
    if (url.empty() || url.back() != '/') {
        url.push_back('/');
    }
    return url;
}

void send(http::Request request, Answered answered) {
    http::HttpClient().send(
        std::move(request), [answered = std::move(answered)](http::Result result) {
            // On a transport error the reason handed on is the error's own description.
            if (const auto* error = result.error()) {
                foundation::Log::write("PaymentPlatform: " + error->description());
                answered(nullptr, error->description());
                return;
            }
            // Parsing with exceptions off yields a discarded value on bad input, which is not an
            // object, so malformed text and non-object JSON both take the branch below.
            auto answer = Json::parse(result.response()->body, nullptr, false);
            if (!answer.is_object()) {
                foundation::Log::write("PaymentPlatform: an answer that is not a JSON object");
                answered(nullptr, kUnreadable);
                return;
            }
            // The answer lives only for this call, so the callback must not keep the pointer.
            answered(&answer, "");
        });
}

// A text or a number of the answer as text; none when it is missing or of another kind.
std::optional<std::string> textOf(const Json& answer, const char* key) {
    auto found = answer.find(key);
    if (found == answer.end()) {
        return std::nullopt;
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    // Numbers come back in JSON spelling, so 0 gives "0" and 12.5 gives "12.5"; ret and amount may
    // arrive as strings or numbers.
    if (found->is_number()) {
        return found->dump();
    }
    return std::nullopt;
}

}  // namespace

std::string PaymentPlatform::baseURL() {
    // A non-empty pay URL is used as given plus the slash; otherwise a service URL ending in
    // "/api" gives ".../api/_pay/".
    if (auto configured = environment("ONDREL_PAY_URL"); !configured.empty()) {
        return withSlash(configured);
    }
    auto service = environment("ONDREL_SERVICE_URL");
    return withSlash(service.empty() ? kDefaultServiceURL : service) + "_pay/";
}

void PaymentPlatform::payChat(const std::string& appId, const PayReq& request,
                              std::function<void(ChatAnswer)> done) {
    auto form = http::Request::postForm(baseURL() + "chat/pay",
                                        {{"appid", appId},
                                         {"partnerid", request.partnerId},
                                         {"prepayid", request.prepayId},
                                         {"package", request.package},
                                         {"noncestr", request.nonceStr},
                                         {"timestamp", std::to_string(request.timeStamp)},
                                         {"sign", request.sign}});
    send(std::move(form), [done = std::move(done)](const Json* answer, const std::string& failure) {
        // No answer, or a ret that is missing or neither text nor number, settles as failed, with
        // the transport error as reason if there was one.
        auto ret = answer ? textOf(*answer, "ret") : std::nullopt;
        if (!ret) {
            done({ChatAnswer::kFailed, failure.empty() ? kUnreadable : failure});
            return;
        }
        // A ret that is present passes through as the code, whatever value the platform chose.
        done({foundation::Text::intValue(*ret), textOf(*answer, "errStr").value_or("")});
    });
}

void PaymentPlatform::chatOrderAmount(const std::string& prepayId,
                                      std::function<void(std::optional<std::string>)> done) {
    auto query = http::Request::get(baseURL() + "chat/order", {{"prepayid", prepayId}});
    send(std::move(query), [done = std::move(done)](const Json* answer, const std::string&) {
        // The failure text is ignored here: any failure just means no amount.
        done(answer ? textOf(*answer, "amount") : std::nullopt);
    });
}

void PaymentPlatform::payWallet(const std::string& orderString,
                                std::function<void(WalletAnswer)> done) {
    auto form = http::Request::postForm(baseURL() + "wallet/pay", {{"orderString", orderString}});
    send(std::move(form), [done = std::move(done)](const Json* answer, const std::string& failure) {
        // Same pattern as payChat but with string statuses; the result text stays empty on
        // failure.
        auto status = answer ? textOf(*answer, "resultStatus") : std::nullopt;
        if (!status) {
            done({WalletAnswer::kFailed, "", failure.empty() ? kUnreadable : failure});
            return;
        }
        done({*status, textOf(*answer, "result").value_or(""),
              textOf(*answer, "memo").value_or("")});
    });
}

}  // namespace pay
