#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace service {

// The keys that order answers carry. Every one but "O_ID" (a number) is a text, "" when the order
// has no value for it, so that the app never shows a missing value or a number's shortest form.
class OrderFields {
  public:
    // The row of a list answer: "O_ID" and the eleven keys that a list row shows or hands on.
    static nlohmann::json listRow(const nlohmann::json& order);
    // The order detail: "O_ID" and the fifty keys of the detail record.
    static nlohmann::json detail(const nlohmann::json& order);
    // The detail keys that hold money, in the order the fee breakdown lists them; with the coupon
    // deducted they add up to "O_AMOUNT".
    static const std::vector<const char*>& feeKeys();
    // A new order before its values: every detail key and the end time that the lists read, each
    // "", so that a posted order never lacks a key that the app reads as text.
    static nlohmann::json blankOrder();
    // The fifty keys of the detail record, in the order the detail answer lists them.
    static const std::vector<const char*>& detailKeys();
};

}  // namespace service
