#pragma once

#include <cstdint>
#include <string>

namespace pay {

// A payment request for the chat application, filled from the payment order that the car
// service prepared: the chat application shows it to the person and settles it with the payment
// platform, which checks `sign` over the other fields.
struct PayReq {
    std::string partnerId;
    std::string prepayId;
    std::string package;
    std::string nonceStr;
    std::uint32_t timeStamp = 0;
    std::string sign;

    // The request as text for the developer's log; the sign is left out.
    std::string description() const;
};

}  // namespace pay
