// Rating finished trips of both editions: once only, with its reasons, and refusals that change
// nothing.

#include <gtest/gtest.h>

#include "OrderFixture.h"

namespace servicetest {
namespace {

using RatingTest = OrderFixture;

// Rates finished trips through the OrderFixture helpers rate, detail and post, then reads O_SCORE
// back to see what was stored. The first test runs the same steps for an enterprise and a personal
// order: the first rating succeeds, and a second one is refused with the stored score unchanged. A
// low score needs a reason or a remark. Each malformed rating still answers HTTP 200, with Code 0
// and a non-empty message, and leaves stored scores as they were.
TEST_F(RatingTest, AFinishedTripIsRatedOnce) {
    struct Case {
        const char* edition;
        long long id;
    };
    for (const Case& c :
         {Case{"enterprise", kEnterpriseFinished}, Case{"personal", kPersonalUnsettled}}) {
        SCOPED_TRACE(c.edition);
        EXPECT_EQ(rate(c.edition, c.id, 4, "1|3", "司机很准时"),
                  (nlohmann::json{{"Code", 1}, {"Message", "评价成功"}}));
        EXPECT_EQ(detail(c.edition, c.id)["O_SCORE"], "4");

        nlohmann::json again = rate(c.edition, c.id, 5);
        EXPECT_EQ(again["Code"], 0);
        EXPECT_EQ(again["Message"], "该订单已评价");
        EXPECT_EQ(detail(c.edition, c.id)["O_SCORE"], "4");
    }
}

// Score 2 with neither reason nor remark is refused and leaves O_SCORE at 0. Score 1 with only a
// remark is accepted, so a remark alone is enough.
TEST_F(RatingTest, ALowScoreNeedsAReasonOrARemark) {
    nlohmann::json bare = rate("enterprise", kEnterpriseFinished, 2);
    EXPECT_EQ(bare["Code"], 0);
    EXPECT_EQ(bare["Message"], "请选择评价原因或填写留言");
    EXPECT_EQ(detail("enterprise", kEnterpriseFinished)["O_SCORE"], "0");

    EXPECT_EQ(rate("enterprise", kEnterpriseFinished, 1, "", "车内有异味")["Code"], 1);
    EXPECT_EQ(detail("enterprise", kEnterpriseFinished)["O_SCORE"], "1");
}

// Posting the raw form fields lets a case send requests that rate() would not build: a missing
// oScore, scores 0 and 6, reason 9, a repeated reason, or an empty item after the bar.
TEST_F(RatingTest, BadRatingsAreRefusedWithAMessage) {
    struct Case {
        const char* what;
        httplib::Params params;
    };
    const Case cases[] = {
        {"unfinished trip", {{"oScore", "5"}, {"oId", "1017"}, {"oItem", ""}, {"oProposal", ""}}},
        {"cancelled order", {{"oScore", "5"}, {"oId", "1011"}, {"oItem", ""}, {"oProposal", ""}}},
        {"unknown order", {{"oScore", "5"}, {"oId", "999"}, {"oItem", ""}, {"oProposal", ""}}},
        {"rated already", {{"oScore", "5"}, {"oId", "1010"}, {"oItem", ""}, {"oProposal", ""}}},
        {"score 0", {{"oScore", "0"}, {"oId", "1012"}, {"oItem", ""}, {"oProposal", ""}}},
        {"score 6", {{"oScore", "6"}, {"oId", "1012"}, {"oItem", ""}, {"oProposal", ""}}},
        {"no score", {{"oId", "1012"}, {"oItem", ""}, {"oProposal", ""}}},
        {"reason 9", {{"oScore", "3"}, {"oId", "1012"}, {"oItem", "1|9"}, {"oProposal", ""}}},
        {"reason twice", {{"oScore", "3"}, {"oId", "1012"}, {"oItem", "2|2"}, {"oProposal", ""}}},
        {"trailing bar", {{"oScore", "3"}, {"oId", "1012"}, {"oItem", "2|"}, {"oProposal", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer answer = post("Order/OrderEvaluation", c.params);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json["Code"], 0);
        EXPECT_FALSE(answer.json["Message"].get<std::string>().empty());
    }
    // Afterwards the finished order is still unrated and order 1010 keeps its score of 4, so no
    // refused request wrote anything.
    EXPECT_EQ(detail("enterprise", kEnterpriseFinished)["O_SCORE"], "0");
    EXPECT_EQ(detail("enterprise", 1010)["O_SCORE"], "4");
}

}  // namespace
}  // namespace servicetest
