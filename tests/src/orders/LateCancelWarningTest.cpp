/*
 * Checks how `LateCancelWarning` chooses a cancellation message from the service type, the order
 * status, the booked time text, whether reason four was picked and the current moment. It also
 * checks that `minutesAhead` reads only one time format and truncates to whole minutes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/DateFormatter.h"
#include "orders/LateCancelWarning.h"

namespace {

using orders::LateCancelWarning;

// Two fees, 50 and 15. Each has a confirm text and a waived text, and the waived text is used when
// reason four is chosen.
constexpr const char* kFifty = "用车前1小时内取消当前订单需扣除50元成本费用，请确认是否取消？";
constexpr const char* kFifteen = "用车前1小时内取消当前订单需扣除15元成本费用，请确认是否取消？";
constexpr const char* kFiftyWaived = "客服确认订单取消原因属实后，将不扣除50元取消订单成本费用。";
constexpr const char* kFifteenWaived = "客服确认订单取消原因属实后，将不扣除15元取消订单成本费用。";

constexpr const char* kBooked = "2026-12-12 11:00";

// The moment `secondsBefore` seconds before the booked time, in the device's time zone.
foundation::Date before(double secondsBefore) {
    // The parse result is dereferenced without a check, since `kBooked` has the expected shape. A
    // negative argument gives a moment after the booked time.
    auto booked = foundation::DateFormatter("yyyy-MM-dd HH:mm").parse(kBooked);
    return booked->addingSeconds(-secondsBefore);
}

struct Case {
    const char* serviceType;
    const char* orderStatus;
    double secondsBefore;
    bool reasonFour;
    const char* expected;  // nullptr: no warning
};

TEST(LateCancelWarningTest, WarnsByTypeStateAndTimeLeft) {
    // A warning needs between 60 and 3599 seconds left: 3600, 59 and −600 give none. "1小时30公里"
    // costs 15 and every other type 50. "已出发" and "已抵达" warn for all types. "已接订单" warns only for
    // "一口价" and "随叫随到". The other statuses never warn.
    const Case cases[] = {
        {"预约用车", "已出发", 3599, false, kFifty},
        {"预约用车", "已出发", 3600, false, nullptr},
        {"预约用车", "已出发", 60, false, kFifty},
        {"预约用车", "已出发", 59, false, nullptr},
        {"预约用车", "已出发", -600, false, nullptr},
        {"1小时30公里", "已抵达", 1800, false, kFifteen},
        {"1小时30公里", "已抵达", 1800, true, kFifteenWaived},
        {"1小时30公里", "已接订单", 1800, false, nullptr},
        {"接机订单", "已接订单", 1800, false, nullptr},
        {"送站订单", "已抵达", 1800, true, kFiftyWaived},
        {"1口价订单", "已出发", 1800, false, kFifty},
        {"1口价订单", "已接订单", 1800, false, nullptr},
        {"一口价", "已接订单", 1800, false, kFifty},
        {"随叫随到", "已接订单", 1800, false, kFifty},
        {"随叫随到", "待出行", 1800, false, nullptr},
        {"接机订单", "待出行", 1800, false, nullptr},
        {"随叫随到", "新订单", 1800, false, nullptr},
        {"随叫随到", "服务中", 1800, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.serviceType) + " " + c.orderStatus + " " +
                     std::to_string(c.secondsBefore));
        auto message = LateCancelWarning::message(c.serviceType, c.orderStatus, kBooked,
                                                  c.reasonFour, before(c.secondsBefore));
        if (c.expected) {
            EXPECT_EQ(message, std::optional<std::string>(c.expected));
        } else {
            EXPECT_EQ(message, std::nullopt);
        }
    }
}

TEST(LateCancelWarningTest, ABookedTimeOfAnotherShapeIsNoTimeAhead) {
    for (const char* text : {"", "2026-12-12", "11:00", "2026-12-12 11:00:00", "明天上午"}) {
        SCOPED_TRACE(text);
        // Any text not shaped "yyyy-MM-dd HH:mm" counts as 0 minutes ahead, so no warning follows.
        EXPECT_EQ(LateCancelWarning::minutesAhead(text, before(1800)), 0);
        EXPECT_EQ(LateCancelWarning::message("随叫随到", "已出发", text, false, before(1800)),
                  std::nullopt);
    }
    // Truncation goes toward zero: 1799 seconds gives 29 minutes, and 119 seconds past the booked
    // time gives −1.
    EXPECT_EQ(LateCancelWarning::minutesAhead(kBooked, before(1799)), 29);
    EXPECT_EQ(LateCancelWarning::minutesAhead(kBooked, before(-119)), -1);
}

}  // namespace
