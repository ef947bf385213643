#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pay {

// The wallet application's payment SDK. When the wallet application reopens this one with a
// payment result ("<scheme>://safepay/?resultStatus=9000&memo=..."), the SDK decodes the result
// and hands it to the stand-by handler given with the URL.
class WalletApi {
  public:
    using Result = std::map<std::string, std::string>;
    using Handler = std::function<void(const Result&)>;

    WalletApi() = delete;

    // The handler is called at once, on the calling thread, with the URL's query items.
    static void processOrderWithPaymentResult(const std::string& url, const Handler& standby);

    // Test seams: the URLs processed so far; forget them.
    static const std::vector<std::string>& processedUrls();
    static void resetForTesting();
};

}  // namespace pay
