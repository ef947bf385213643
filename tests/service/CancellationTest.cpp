// Cancelling orders of both editions: once only, with the reasons kept, the late-cancellation fee
// the app warns of, refusals that change nothing, and one winner among concurrent cancellations.

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "OrderFixture.h"
#include "service/LateCancelFee.h"
#include "service/LocalTime.h"
#include "service/LoopbackListener.h"

namespace servicetest {
namespace {

using CancellationTest = OrderFixture;

// The first cancellation must answer exactly Code 1 with its message and no other keys; a repeat
// is refused with Code 3.
TEST_F(CancellationTest, AnOrderIsCancelledOnceAndASecondCancellationIsRefused) {
    struct Case {
        const char* edition;
        long long id;
    };
    for (const Case& c :
         {Case{"enterprise", kEnterpriseAccepted}, Case{"personal", kPersonalNewOrder}}) {
        SCOPED_TRACE(c.edition);
        nlohmann::json answer = cancel(c.edition, c.id, "2", "");
        EXPECT_EQ(answer, (nlohmann::json{{"Code", 1}, {"Message", "取消成功"}}));

        nlohmann::json order = detail(c.edition, c.id);
        EXPECT_EQ(order["O_ORDERSTATUS"], "订单取消");
        // 16 characters is the minute-precision form that LocalTime::parse reads, which the next
        // check confirms.
        EXPECT_EQ(order["O_CANCELTIME"].get<std::string>().size(), 16U);
        EXPECT_TRUE(service::LocalTime::parse(order["O_CANCELTIME"]).has_value());

        // Called with the default reason and remark; Code 3 marks a refusal by order state,
        // distinct from the 0 and 2 of bad requests.
        nlohmann::json again = cancel(c.edition, c.id);
        EXPECT_EQ(again["Code"], 3);
        EXPECT_EQ(again["Message"], "订单已取消，不能重复取消");
    }
}

TEST_F(CancellationTest, ALateCancellationCostsTheFeeTheAppWarnsOf) {
    struct Case {
        const char* edition;
        long long id;
        const char* fee;
    };
    // The fee is text with two decimals, or empty when none applies; O_AMOUNT takes the same
    // value, so a cancelled order's amount is its fee alone.
    const Case cases[] = {
        {"enterprise", 1017, "50.00"},  // 预约用车, 已出发, in 30 minutes
        {"enterprise", 1015, "15.00"},  // 1小时30公里, 已抵达, in 40 minutes
        {"enterprise", 1016, ""},       // 待出行 never costs a fee
        {"enterprise", 1018, ""},       // no driver yet
        {"personal", 5016, "50.00"},    // 随叫随到, 已接订单, in 30 minutes
        {"personal", 5015, "15.00"},    // 1小时30公里, 已出发, in 20 minutes
        {"personal", 5014, "50.00"},    // 接站订单, 已抵达, in 45 minutes
        {"personal", 5017, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id));
        // ASSERT so that a failed cancellation does not go on to read fee fields of an order still
        // open.
        ASSERT_EQ(cancel(c.edition, c.id)["Code"], 1);
        nlohmann::json order = detail(c.edition, c.id);
        EXPECT_EQ(order["O_CANCELFEE"], c.fee);
        EXPECT_EQ(order["O_AMOUNT"], c.fee);
    }
}

TEST(LateCancelFeeTest, TheFeeAppliesFromOneMinuteToBelowOneHourBeforeTheBookedTime) {
    // Each case sets the current time to the booked time minus secondsAhead, so positive values
    // lie before the booking and negative ones after it.
    std::time_t booked = *service::LocalTime::parse("2026-12-12 10:00");
    struct Case {
        const char* type;
        const char* state;
        std::time_t secondsAhead;
        std::optional<long long> cents;
    };
    // The window is from 60 up to but not including 3600 seconds ahead: 3599 and 60 cost, while
    // 3600, 59 and a time past the booking do not; the type decides both the amount in cents and
    // the earliest state that costs, so "接机订单" costs only once "已抵达".
    const Case cases[] = {
        {"预约用车", "已出发", 3599, 5000},
        {"预约用车", "已出发", 3600, std::nullopt},
        {"预约用车", "已出发", 60, 5000},
        {"预约用车", "已出发", 59, std::nullopt},
        {"预约用车", "已出发", -600, std::nullopt},
        {"随叫随到", "已接订单", 1800, 5000},
        {"接机订单", "已接订单", 1800, std::nullopt},
        {"接机订单", "已抵达", 1800, 5000},
        {"1口价订单", "已出发", 1800, 5000},
        {"一口价", "已接订单", 1800, 5000},
        {"1小时30公里", "已抵达", 1800, 1500},
        {"1小时30公里", "已接订单", 1800, std::nullopt},
        {"随叫随到", "待出行", 1800, std::nullopt},
        {"随叫随到", "新订单", 1800, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.state + " " + std::to_string(c.secondsAhead));
        // The booked time is passed as text and parsed inside of; the booked value here only
        // serves to compute the current time.
        EXPECT_EQ(service::LateCancelFee::of(c.type, c.state, "2026-12-12 10:00",
                                             booked - c.secondsAhead),
                  c.cents);
    }
    // A booked time in a form that parse does not read yields no fee rather than an error.
    EXPECT_EQ(service::LateCancelFee::of("预约用车", "已出发", "12/12/2026 10:00", booked - 1800),
              std::nullopt);
}

TEST_F(CancellationTest, AnOrderInServiceOrOverIsNotCancelled) {
    struct Case {
        const char* edition;
        long long id;
        const char* state;
        const char* message;
    };
    const Case cases[] = {
        {"enterprise", kEnterpriseInService, "服务中", "服务正在进行中，无法取消"},
        {"enterprise", 1013, "服务结束", "服务正在进行中，无法取消"},
        {"enterprise", kEnterpriseFinished, "订单完成", "订单已完成，无法取消"},
        {"personal", kPersonalInService, "服务中", "服务正在进行中，无法取消"},
        {"personal", kPersonalUnsettled, "订单完成", "订单已完成，无法取消"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id));
        // The whole detail is taken before and compared after, so any field the refused
        // cancellation wrote, such as its reason or remark, would show.
        nlohmann::json before = detail(c.edition, c.id);
        nlohmann::json answer = cancel(c.edition, c.id, "1", "太晚了");
        EXPECT_EQ(answer["Code"], 3);
        EXPECT_EQ(answer["Message"], c.message);
        EXPECT_EQ(detail(c.edition, c.id), before);
        EXPECT_EQ(before["O_ORDERSTATUS"], c.state);
    }
}

TEST_F(CancellationTest, BadCancellationsAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        const char* path;
        httplib::Params params;
        int code;
    };
    // Code 2 answers an id that parses but names no order of that family, including an enterprise
    // order on the personal path; Code 0 answers malformed values or an id under the wrong key.
    const Case cases[] = {
        {"unknown order", "Order/OrderCancel", {{"oId", "999"}}, 2},
        {"another edition's order", "PersonalOrder/OrderCancel", {{"poid", "1016"}}, 2},
        {"personal order under oId", "PersonalOrder/OrderCancel", {{"oId", "5016"}}, 0},
        {"malformed id", "Order/OrderCancel", {{"oId", "1016abc"}}, 0},
        {"unknown reason", "Order/OrderCancel", {{"oId", "1016"}, {"cancelItem", "5"}}, 0},
        {"malformed reason", "Order/OrderCancel", {{"oId", "1016"}, {"cancelItem", "a"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer answer = get(c.path, c.params);
        // Refusals still come with HTTP 200, so the outcome is read from Code only.
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json["Code"], c.code);
        EXPECT_FALSE(answer.json["Message"].get<std::string>().empty());
    }
    EXPECT_EQ(detail("enterprise", kEnterpriseAccepted)["O_ORDERSTATUS"], "待出行");
    EXPECT_EQ(detail("personal", kPersonalAccepted)["O_ORDERSTATUS"], "已接订单");
}

TEST_F(CancellationTest, OfConcurrentCancellationsExactlyOneSucceeds) {
    // Raw clients rather than the fixture helpers, so that each of the eight requests runs on its
    // own connection.
    int port = service_->apiPort();
    std::vector<std::future<int>> cancellations;
    for (int i = 0; i < 8; ++i) {
        // std::launch::async forces a thread per request; the default policy could defer each task
        // until get() and run them one after another.
        cancellations.push_back(std::async(std::launch::async, [port] {
            httplib::Client client(service::LoopbackListener::kHost, port);
            auto result = client.Get("/Order/OrderCancel?oId=1016&cancelItem=1&cancelRemark=");
            // -1 marks a transport failure, which counts as neither success nor refusal and so
            // breaks the totals below.
            return result ? nlohmann::json::parse(result->body)["Code"].get<int>() : -1;
        }));
    }
    int succeeded = 0;
    int refused = 0;
    for (auto& cancellation : cancellations) {
        int code = cancellation.get();
        succeeded += code == 1 ? 1 : 0;
        refused += code == 3 ? 1 : 0;
    }
    // Exactly one success and seven refusals hold only if checking the state and marking the order
    // cancelled happen as one step; otherwise two threads could both find the order open.
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(refused, 7);
}

}  // namespace
}  // namespace servicetest
