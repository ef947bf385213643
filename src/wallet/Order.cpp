#include "wallet/Order.h"

namespace wallet {

namespace {

struct Field {
    const char* key;
    std::optional<std::string> Order::*value;
};

// The fields in the order of the text. Every piece but the partner's starts with "&", so an
// order without a partner starts with "&" too.
constexpr Field kFields[] = {
    {"partner", &Order::partner},          {"seller_id", &Order::seller},
    {"out_trade_no", &Order::tradeNO},     {"subject", &Order::productName},
    {"body", &Order::productDescription},  {"total_fee", &Order::amount},
    {"notify_url", &Order::notifyURL},     {"service", &Order::service},
    {"payment_type", &Order::paymentType}, {"_input_charset", &Order::inputCharset},
    {"it_b_pay", &Order::itBPay},          {"show_url", &Order::showUrl},
    {"sign_date", &Order::rsaDate},        {"app_id", &Order::appID}};

std::string piece(const char* separator, const std::string& key, const std::string& value) {
    return separator + key + "=\"" + value + '"';
}

bool holdsQuote(const std::string& text) {
    return text.find('"') != std::string::npos;
}

}  // namespace

std::string Order::description() const {
    std::string text;
    for (const auto& field : kFields) {
        if (const auto& value = this->*field.value) {
            text += piece(field.value == &Order::partner ? "" : "&", field.key, *value);
        }
    }
    for (const auto& [key, value] : extraParams_) {
        text += piece("&", key, value);
    }
    return text;
}

bool Order::isUnambiguous() const {
    for (const auto& field : kFields) {
        if (const auto& value = this->*field.value; value && holdsQuote(*value)) {
            return false;
        }
    }
    for (const auto& [key, value] : extraParams_) {
        if (holdsQuote(value) || key.find_first_of("\"=&") != std::string::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace wallet
