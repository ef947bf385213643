#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wallet {

// The payment order of a wallet payment: the record whose text the application signs and hands
// to the wallet application. Every field is absent until set.
class Order {
  public:
    using ExtraParams = std::vector<std::pair<std::string, std::string>>;

    Order() = default;
    // An order whose text carries further pairs after the fixed keys, in this order.
    explicit Order(ExtraParams extraParams) : extraParams_(std::move(extraParams)) {}

    std::optional<std::string> partner;
    std::optional<std::string> seller;
    std::optional<std::string> tradeNO;
    std::optional<std::string> productName;
    std::optional<std::string> productDescription;
    std::optional<std::string> amount;
    std::optional<std::string> notifyURL;
    std::optional<std::string> service;
    std::optional<std::string> paymentType;
    std::optional<std::string> inputCharset;
    std::optional<std::string> itBPay;
    std::optional<std::string> showUrl;
    std::optional<std::string> rsaDate;
    std::optional<std::string> appID;

    const ExtraParams& extraParams() const { return extraParams_; }

    // The order text: `key="value"` for every field that is set, in the fixed order, joined by
    // "&" (the first piece has none). Values stand between the quotes unchanged.
    std::string description() const;

    // Whether the text says exactly what the fields say: no value holds a double quote, which
    // would end its quotes early and let the rest of the value read as further keys, and no
    // extra key holds a quote, "=" or "&". Only such an order may be signed.
    bool isUnambiguous() const;

  private:
    ExtraParams extraParams_;
};

}  // namespace wallet
