/*
 * Formats order fields for the fee rows. An absent field reads as empty text.
 */
#include "fees/FeeText.h"

#include "foundation/Text.h"

namespace fees {

std::string FeeText::yuan(const models::Text& amount) {
    return "¥" + plain(amount);
}

std::string FeeText::plain(const models::Text& text) {
    return text.value_or("");
}

std::string FeeText::hours(const models::Text& length) {
    return plain(length) + "小时";
}

std::string FeeText::coupon(const models::Text& faceValue) {
    // Absent, empty and "0" all show "¥0.00"; "5" shows "¥5", unpadded.
    bool none = !faceValue || faceValue->empty() || *faceValue == "0";
    return none ? "¥0.00" : yuan(faceValue);
}

// An absent flag is never counted as included.
bool FeeText::included(const models::Text& flag) {
    return flag && foundation::Text::integerValue(*flag) == 1;
}

}  // namespace fees
