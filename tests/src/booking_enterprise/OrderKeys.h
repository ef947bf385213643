#pragma once

#include <string>
#include <vector>

#include "net/ZOTAHttp.h"

namespace booking_enterprise_test {

// The 21 keys, in their order, of the order that every enterprise form hands the reason step.
inline const std::vector<std::string> kOrderKeys = {"VL_ID",
                                                    "CT_ID",
                                                    "O_NAME",
                                                    "O_PHONE",
                                                    "O_SERVICETYPE",
                                                    "O_BOOKEDTIME",
                                                    "O_PLACEADDRESS",
                                                    "O_PLACELONG",
                                                    "O_PLACELAT",
                                                    "O_FROM",
                                                    "O_BOOKINGADDRESS",
                                                    "O_BOOKINGLONG",
                                                    "O_BOOKINGLAT",
                                                    "O_ORDERADDRESS",
                                                    "O_ORDERLAT",
                                                    "O_ORDERLONG",
                                                    "O_CHECKER",
                                                    "O_CHECKERPHONE",
                                                    "O_SPECIFICITINERARY",
                                                    "O_COSTCENTER",
                                                    "O_WHETHERDESIGDRIVER"};

// The order keys with `inserted` placed right after "VL_ID", as the own-fleet order has them.
inline std::vector<std::string> orderKeysWithAfterLevel(std::vector<std::string> inserted) {
    std::vector<std::string> keys{kOrderKeys.front()};
    keys.insert(keys.end(), inserted.begin(), inserted.end());
    keys.insert(keys.end(), kOrderKeys.begin() + 1, kOrderKeys.end());
    return keys;
}

// The order keys followed by `appended`, as the transfer orders have them.
inline std::vector<std::string> orderKeysFollowedBy(const std::vector<std::string>& appended) {
    auto keys = kOrderKeys;
    keys.insert(keys.end(), appended.begin(), appended.end());
    return keys;
}

// The keys of a dictionary in their order.
inline std::vector<std::string> keysOf(const net::Parameters& dictionary) {
    std::vector<std::string> keys;
    for (const auto& item : dictionary.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

}  // namespace booking_enterprise_test
