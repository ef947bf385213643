// Whatever a client sends to the booking, recharge and payment paths, the service answers with a
// clear refusal in the path's own form and goes on serving.

#include <string>

#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

using MalformedRequestTest = ServiceFixture;

TEST_F(MalformedRequestTest, GarbageGetsARefusalAndNeverACrash) {
    // 0xff never occurs in valid UTF-8, so this text can never decode.
    const std::string invalidUtf8 = "\xff\xfe\xc3";
    // A hundred thousand digits is far beyond any 64-bit integer. It is only sent in POST bodies,
    // where the request-line limit does not apply.
    const std::string huge(100000, '9');
    // Query strings are bounded by the server's request-line limit.
    const std::string longText(1000, '9');
    struct Case {
        const char* method;
        const char* path;
        httplib::Params params;
        // The key that carries the refusal, and its value.
        const char* key;
        nlohmann::json refused;
    };
    // Each path refuses in its own form: the app paths with Code 0, the chat payment paths with
    // ret -1, and the wallet with the text "4000".
    const Case cases[] = {
        {"GET", "PersonalOrder/GetEnabledOrderTypeList", {}, "Code", 0},
        {"GET",
         "PersonalOrder/GetVehcLevelList",
         {{"name", invalidUtf8}, {"servicetype", longText}},
         "Code",
         0},
        {"POST", "PersonalOrder/GetAMOUNT", {{"PU_ID", huge}}, "Code", 0},
        {"POST",
         "PersonalOrder/GetAMOUNT",
         {{"PO_SERVICETYPE", "1"}, {"PU_ID", "1e400"}},
         "Code",
         0},
        {"GET", "PersonalOrder/GetOrderToCid", {{"puid", invalidUtf8}}, "Code", 0},
        {"GET", "PersonalOrder/GetOrderToCid", {{"puid", longText}}, "Code", 0},
        {"POST", "PersonalOrder/NewOrder", {}, "Code", 0},
        {"POST", "PersonalOrder/NewOrder", {{"PU_ID", "1"}, {"PO_SERVICETYPE", "-1"}}, "Code", 0},
        {"POST", "PersonalUser/GetUnifiedOrderResult", {{"puid", "1"}}, "Code", 0},
        {"POST",
         "PersonalUser/GetUnifiedOrderResult",
         {{"puid", "1"}, {"amount", huge}},
         "Code",
         0},
        {"POST",
         "PersonalUser/GetPaymentOrderNo",
         {{"puid", "1"}, {"amount", invalidUtf8}},
         "Code",
         0},
        {"POST", "PersonalUser/RechargeAmount", {{"O_ID", "-1"}}, "Code", 0},
        {"POST", "PersonalUser/RechargeAmount", {}, "Code", 0},
        {"POST", "_pay/chat/pay", {{"prepayid", invalidUtf8}}, "ret", -1},
        {"POST", "_pay/wallet/pay", {}, "resultStatus", "4000"},
        {"POST",
         "_pay/wallet/pay",
         {{"orderString", "&sign=\"\"&sign_type=\"RSA\""}},
         "resultStatus",
         "4000"},
        {"POST",
         "_pay/wallet/pay",
         {{"orderString", "a=\"1\"&sign=\"" + huge + "\"&sign_type=\"RSA\""}},
         "resultStatus",
         "4000"},
        {"POST",
         "_pay/wallet/pay",
         {{"orderString", "out_trade_no=\"" + huge + "\"&sign=\"AAAA\"&sign_type=\"RSA\""}},
         "resultStatus",
         "4000"},
        {"POST",
         "_pay/wallet/pay",
         {{"orderString", "=\"\"&&sign=\"x\"&sign_type=\"RSA\"&"}},
         "resultStatus",
         "4000"},
        {"GET", "_pay/chat/order", {}, "ret", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        // The method is compared as text. Anything other than "GET" is posted.
        Answer answer =
            std::string(c.method) == "GET" ? get(c.path, c.params) : post(c.path, c.params);
        // A refusal still comes with status 200. The refusal itself is in the body.
        EXPECT_EQ(answer.status, 200);
        // is_discarded marks a body that did not parse as JSON. In that case the test stops here,
        // before it indexes into it.
        ASSERT_FALSE(answer.json.is_discarded()) << answer.body;
        EXPECT_EQ(answer.json[c.key], c.refused) << answer.body;
    }
    // A payment path asked with the wrong method is not the platform's: the hooks' 404.
    EXPECT_EQ(get("_pay/chat/pay").status, 404);
    // The order-type path is GET only, so posting to it is answered with 405.
    EXPECT_EQ(post("PersonalOrder/GetEnabledOrderTypeList", {{"name", "上海市"}}).status, 405);
    // After all the garbage, the service still answers ordinary requests with the demo data
    // intact: five order types for 上海市 and user 1's balance.
    EXPECT_EQ(get("PersonalOrder/GetEnabledOrderTypeList", {{"name", "上海市"}}).json.size(), 5U);
    EXPECT_EQ(get("PersonalOrder/GetOrderStatisticById", {{"puid", "1"}}).json["UserBalance"],
              268.5);
}

}  // namespace
}  // namespace servicetest
