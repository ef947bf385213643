#pragma once

#include <string>

#include "models/ModelFields.h"

namespace fees {

// How the fee display writes the order's texts. Amounts are shown exactly as the service wrote
// them, after the yuan sign: "128.5" reads "¥128.5", never "¥128.50". An absent text shows as an
// empty one, so a missing fee reads "¥" rather than anything invented.
class FeeText {
  public:
    FeeText() = delete;

    // "¥" (U+00A5) and the amount.
    static std::string yuan(const models::Text& amount);
    // The text alone, without unit or sign.
    static std::string plain(const models::Text& text);
    // A duration in hours: "2.5" reads "2.5小时".
    static std::string hours(const models::Text& length);
    // The coupon deducted from an order: "¥0.00" when there is none (absent, empty or "0"),
    // otherwise its face value as written ("0.0" stays "¥0.0").
    static std::string coupon(const models::Text& faceValue);
    // Whether a fixed-price order's flag marks a fee as included in the agreed price: its leading
    // integer is exactly 1 ("1", "01", " 1", "1.0"); absent or anything else is not included.
    static bool included(const models::Text& flag);
};

}  // namespace fees
