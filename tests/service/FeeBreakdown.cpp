/*
 * Reads a finished order's detail JSON and works out, in whole cents, what its fee cards charge
 * and what its total should read, while collecting problems. The constructor looks up the money
 * keys that the order's service type shows. It then walks every money key in a fixed order: a key
 * that is charged but not shown becomes a problem, and a shown key adds to the fare unless a
 * fixed-price flag marks it as included. Last, it subtracts the coupon's face value. Each value
 * goes through cents, which takes only digits, a dot and two digits, records a problem for
 * anything else, and counts it as 0.
 */
#include "FeeBreakdown.h"

#include <algorithm>
#include <map>
#include <regex>

namespace servicetest {

namespace {

const std::vector<std::string> kMoneyKeys = {
    "O_BASEFEE",         "O_MILEAGEFEE",     "O_TIMEFEE",    "O_HIGHSPEEDFEE",
    "O_PARKINGFEE",      "O_STAYFEE",        "O_IDLERUNFEE", "O_LONGFEE",
    "O_NIGHTSERVICEFEE", "O_AGREEMENTPRICE", "O_MEALSFEE",   "O_OTHERCOSTS",
};

const std::vector<std::string> kRoadKeys = {"O_BASEFEE", "O_MILEAGEFEE", "O_TIMEFEE",
                                            "O_HIGHSPEEDFEE", "O_PARKINGFEE"};

// The parameter is taken by value, so the road keys go in front of the caller's own list and no
// shared list changes.
std::vector<std::string> withRoad(std::vector<std::string> more) {
    more.insert(more.begin(), kRoadKeys.begin(), kRoadKeys.end());
    return more;
}

// The money keys that the cards of each service type show.
const std::map<std::string, std::vector<std::string>>& shownKeys() {
    static const std::map<std::string, std::vector<std::string>> kShown = {
        {"随叫随到", withRoad({"O_STAYFEE", "O_LONGFEE", "O_NIGHTSERVICEFEE"})},
        {"预约用车", withRoad({"O_STAYFEE", "O_IDLERUNFEE", "O_NIGHTSERVICEFEE"})},
        {"托管订单", withRoad({"O_STAYFEE", "O_IDLERUNFEE", "O_NIGHTSERVICEFEE"})},
        {"1小时30公里", kRoadKeys},
        {"接机订单", kRoadKeys},
        {"送机订单", kRoadKeys},
        {"接站订单", kRoadKeys},
        {"送站订单", kRoadKeys},
        {"一口价", {"O_AGREEMENTPRICE", "O_STAYFEE", "O_MEALSFEE", "O_OTHERCOSTS"}},
    };
    return kShown;
}

// The flag that marks a fixed-price fee as included in the agreed price.
const std::map<std::string, std::string> kIncludedFlags = {
    {"O_STAYFEE", "O_ISINCSTAYFEE"},
    {"O_MEALSFEE", "O_ISINCMEALSFEE"},
    {"O_OTHERCOSTS", "O_ISINCOTHERCOSTS"},
};

}  // namespace

FeeBreakdown::FeeBreakdown(const nlohmann::json& order) {
    std::string type = order.value("O_SERVICETYPE", std::string());
    auto shown = shownKeys().find(type);
    // An unknown type stops the walk at once, so fare and total both stay 0 and this one problem
    // is the only one reported.
    if (shown == shownKeys().end()) {
        problems_.push_back("a service type that no fee screen shows: " + type);
        return;
    }
    bool fixedPrice = type == "一口价";
    for (const std::string& key : kMoneyKeys) {
        // Every money key is parsed, shown or not, so a missing or malformed value anywhere in the
        // order is reported.
        long long value = cents(order, key);
        bool isShown =
            std::find(shown->second.begin(), shown->second.end(), key) != shown->second.end();
        if (!isShown && value != 0) {
            problems_.push_back(key + " is charged but not shown");
        }
        // For order 1010, with flags 0,1,0 and fees 13.50, 30.00, 22.50: meals is included, so the
        // fare is 150.00 + 13.50 + 22.50 = 186.00.
        bool included = fixedPrice && kIncludedFlags.count(key) != 0 &&
                        order.value(kIncludedFlags.at(key), std::string()) == "1";
        if (isShown && !included) {
            fare_ += value;
        }
    }
    std::string face = order.value("O_FACEVALUE", std::string());
    // A missing key also reads as empty, so an order with no coupon keeps its fare as its total.
    total_ = fare_ - (face.empty() ? 0 : cents(order, "O_FACEVALUE"));
}

long long FeeBreakdown::cents(const nlohmann::json& order, const std::string& key) {
    static const std::regex kMoney(R"((\d+)\.(\d\d))");
    std::smatch match;
    // An absent or non-string value becomes "?", which fails the pattern below and names the key
    // in a problem.
    std::string text = order.contains(key) && order[key].is_string() ? order[key].get<std::string>()
                                                                     : std::string("?");
    if (!std::regex_match(text, match, kMoney)) {
        problems_.push_back(key + " is not money with two decimals: " + text);
        return 0;
    }
    // "128.50" gives 128 * 100 + 50 = 12850.
    return std::stoll(match[1]) * 100 + std::stoll(match[2]);
}

}  // namespace servicetest
