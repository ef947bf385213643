/*
 * Renders a pay request as one line of log text, with every field but the sign.
 */
#include "pay/PayReq.h"

namespace pay {

std::string PayReq::description() const {
    return "<PayReq partnerId=" + partnerId + " prepayId=" + prepayId + " package=" + package +
           " nonceStr=" + nonceStr + " timeStamp=" + std::to_string(timeStamp) + ">";
}

}  // namespace pay
