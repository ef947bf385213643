// The web server's pages: the billing rules of a city and the recharge agreement, as HTML, with
// refusals as pages that say why, and their requests in the request log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using WebPagesTest = ServiceFixture;

// Personal pages (usePlatFormType=2) read id as a city id. City 1 shows 12.00 for the economy
// level and city 2 shows 13.20, each level as a table row of name and price.
TEST_F(WebPagesTest, ThePersonalBillingRulePageListsTheLevelsOfTheCity) {
    Answer shanghai = getWeb("BillingRule/BillingRule/?id=1&usePlatFormType=2");
    EXPECT_EQ(shanghai.status, 200);
    // StartsWith leaves room for a charset parameter after the media type.
    EXPECT_THAT(shanghai.contentType, ::testing::StartsWith("text/html"));
    EXPECT_THAT(shanghai.body, HasSubstr("上海市 · 个人用户"));
    EXPECT_THAT(shanghai.body, HasSubstr("<td>经济型</td><td>12.00</td>"));

    Answer beijing = getWeb("BillingRule/BillingRule/?id=2&usePlatFormType=2");
    EXPECT_THAT(beijing.body, HasSubstr("<td>经济型</td><td>13.20</td>"));
    // No price of city 1 may leak into the page of city 2.
    EXPECT_THAT(beijing.body, Not(HasSubstr("12.00")));
}

TEST_F(WebPagesTest, TheEnterprisePageIsChosenByTheCustomer) {
    // 王芳 (customer 2) books in Shanghai: her page has Shanghai's prices, whatever city has id 2.
    Answer page = getWeb("BillingRule/BillingRule/?id=2&usePlatFormType=1");
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.body, HasSubstr("上海市 · 企业用户"));
    EXPECT_THAT(page.body, HasSubstr("企业客户：星河科技"));
    EXPECT_THAT(page.body, HasSubstr("<td>经济型</td><td>12.00</td>"));
    // 13.20 is city 2's price, so its absence shows that id 2 was not read as a city here.
    EXPECT_THAT(page.body, Not(HasSubstr("13.20")));
}

TEST_F(WebPagesTest, PagesFitAPhoneAndCarryTheServiceNumberAsPlainText) {
    // The list mixes an enterprise page, personal pages, an out-of-service city and an unknown
    // customer's 404 page, so every kind of answer must carry the phone layout and the service
    // line.
    for (const char* query : {"?id=1&usePlatFormType=1", "?id=1&usePlatFormType=2",
                              "?id=3&usePlatFormType=2", "?id=305&usePlatFormType=1"}) {
        SCOPED_TRACE(query);
        Answer page = getWeb(std::string("BillingRule/BillingRule/") + query);
        EXPECT_THAT(page.body,
                    HasSubstr("<meta name=\"viewport\" content=\"width=device-width\">"));
        EXPECT_THAT(page.body, HasSubstr("table{width:100%"));
        EXPECT_THAT(page.body, HasSubstr("white-space:nowrap"));
        EXPECT_THAT(page.body, HasSubstr(">客服电话：400-820-0000</p>"));
    }
}

TEST_F(WebPagesTest, BillingRulesThatCannotBeShownSayWhy) {
    struct Case {
        const char* query;
        int status;
        const char* text;
    };
    // Malformed queries (missing, non-numeric or out-of-range parameters) give 400, and unknown
    // customers and cities give 404. A known city without service is still a 200 page, and all of
    // them say why in text.
    const Case cases[] = {
        {"", 400, "参数错误"},
        {"?id=abc&usePlatFormType=1", 400, "参数错误"},
        {"?id=1", 400, "参数错误"},
        {"?id=1&usePlatFormType=3", 400, "参数错误"},
        {"?id=305&usePlatFormType=1", 404, "企业客户不存在"},
        {"?id=99&usePlatFormType=2", 404, "该城市暂未开通服务"},
        // Guangzhou is out of service and has no levels.
        {"?id=3&usePlatFormType=2", 200, "该城市暂未开通服务"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        Answer answer = getWeb(std::string("BillingRule/BillingRule/") + c.query);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_THAT(answer.body, HasSubstr(c.text));
        // No case may render a price table, not even the 200 one.
        EXPECT_THAT(answer.body, Not(HasSubstr("<table>")));
    }
}

TEST_F(WebPagesTest, TheRechargeAgreementIsAPage) {
    Answer answer = getWeb("RechargeAgreement.html");
    EXPECT_EQ(answer.status, 200);
    EXPECT_THAT(answer.body, HasSubstr("充值协议"));
    // A different page name gets 404, and a POST to the agreement is refused with an
    // invalid-request page.
    EXPECT_EQ(getWeb("Other.html").status, 404);
    Answer posted = answerOf(web_->Post("/RechargeAgreement.html"));
    EXPECT_GE(posted.status, 400);
    EXPECT_THAT(posted.body, HasSubstr("请求无效"));
}

TEST_F(WebPagesTest, PageRequestsAreLoggedAsTheWebServers) {
    getWeb("BillingRule/BillingRule/?id=1&usePlatFormType=2");
    nlohmann::json log = get("_log").json;
    // Exactly one entry: the single page request this test made.
    ASSERT_EQ(log.size(), 1u);
    // The entry keeps the path without its query, and the query is split into named params whose
    // values stay strings.
    EXPECT_EQ(log[0], (nlohmann::json{{"server", "web"},
                                      {"method", "GET"},
                                      {"path", "BillingRule/BillingRule/"},
                                      {"params", {{"id", "1"}, {"usePlatFormType", "2"}}}}));
}

}  // namespace
}  // namespace servicetest
