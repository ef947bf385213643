#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/RecentRecord.h"
#include "pay/PaymentOutcome.h"
#include "pay/ScriptedOutcomes.h"

namespace pay {

class WalletPaySession;

// The wallet application's payment SDK, with a stand-in of the wallet application behind it.
// A payment order goes to the wallet application, which asks the person in its panel
// "支付宝（模拟）", sends a confirmed order text to the payment platform (which checks its
// signature), and reopens this application with "<scheme>://safepay/?resultStatus=...". The
// application hands that URL back to the SDK, which gives the decoded result to the payment's
// callback. Main thread only.
class WalletApi {
  public:
    using Result = std::map<std::string, std::string>;
    using Handler = std::function<void(const Result&)>;

    // The SDK's shared service.
    static WalletApi& defaultService();

    WalletApi(const WalletApi&) = delete;
    WalletApi& operator=(const WalletApi&) = delete;

    // Hands the signed order text to the wallet application, which reopens this application under
    // `fromScheme`. The callback is kept as the pending one until the result arrives, and is
    // never called inside this call. A newer payment replaces a pending one: the older payment
    // is withdrawn from the wallet application and its callback is never called.
    void payOrder(const std::string& orderString, const std::string& fromScheme, Handler callback);

    // Decodes a return URL's query items into the result and hands it to the pending payment's
    // callback, which is then no longer pending; with no payment pending, to `standby`. Both run
    // at once, on the calling thread.
    void processOrderWithPaymentResult(const std::string& url, const Handler& standby);

    // Test seams: the latest payment orders handed over (text and scheme), an outcome for the
    // next one taken instead of asking the person (ONDREL_PAY_OUTCOME does the same for every
    // payment when none is queued), the latest return URLs processed; forget everything,
    // withdrawing the payment under way. The records keep a few entries, however long the run.
    struct PayOrderRecord {
        std::string orderString;
        std::string fromScheme;
    };
    const std::vector<PayOrderRecord>& payOrders() const { return payOrders_.entries(); }
    void queueOutcome(PaymentOutcome outcome) { outcomes_.queue(outcome); }
    const std::vector<std::string>& processedUrls() const { return processedUrls_.entries(); }
    static void resetForTesting();

  private:
    WalletApi() = default;

    Handler pending_;
    std::shared_ptr<WalletPaySession> session_;
    ScriptedOutcomes outcomes_;
    foundation::RecentRecord<PayOrderRecord> payOrders_;
    foundation::RecentRecord<std::string> processedUrls_;
};

}  // namespace pay
