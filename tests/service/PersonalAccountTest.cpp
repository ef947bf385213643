// The personal user's answers: the login with "PERSONALUSER", the profile and its save, the
// sign-out, and the side menu's statistics and coupon pages.

#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

class PersonalAccountTest : public ServiceFixture {
  protected:
    // Starts from a full, valid set of parameters for user 1. Each change erases its key first
    // because httplib::Params is a multimap, where a bare emplace would leave two values under the
    // same key.
    nlohmann::json saveProfile(httplib::Params changes) {
        httplib::Params params = {{"PU_ID", "1"},  {"FileData", ""},   {"PU_NAME", "陈静"},
                                  {"PU_SEX", "2"}, {"PU_MAILBOX", ""}, {"PU_AGEGROUP", "4"}};
        for (const auto& [key, value] : changes) {
            params.erase(key);
            params.emplace(key, value);
        }
        return post("PersonalUser/UpdatePersonalUser", params).json;
    }

    // User 1's profile as the profile path answers it.
    nlohmann::json profile() { return get("PersonalUser/UserInfo", {{"puid", "1"}}).json; }

    // One page of user 1's coupons in the given states; state may list several values.
    nlohmann::json couponPage(const std::string& state, int start, int length) {
        return get("PersonalOrder/GetPreferentialVolumeForApp",
                   {{"puid", "1"},
                    {"state", state},
                    {"iDisplayStart", std::to_string(start)},
                    {"iDisplayLength", std::to_string(length)}})
            .json;
    }
};

TEST_F(PersonalAccountTest, LoginAnswersTheUserInsidePersonalUser) {
    // The login answer nests the user under PERSONALUSER, with Code and Message inside that nested
    // object.
    nlohmann::json user = loginPersonal(kPersonalPhone, kDemoPassword)["PERSONALUSER"];
    EXPECT_EQ(user["Code"], 1);
    EXPECT_FALSE(user["Message"].get<std::string>().empty());
    EXPECT_EQ(user["PU_ID"], 1);
    EXPECT_EQ(user["PU_NAME"], "陈静");
    EXPECT_EQ(user["PU_PHONE"], kPersonalPhone);
    // A missing photo is null, not empty text.
    EXPECT_TRUE(user["PU_PHOTO"].is_null());
    // Sex and age group come back as numbers.
    EXPECT_EQ(user["PU_SEX"], 2);
    EXPECT_EQ(user["PU_AGEGROUP"], 4);
    // The login gives the mail address under C_EMALL, while the profile gives it under PU_MAILBOX.
    EXPECT_EQ(user["C_EMALL"], "chenjing@example.com");
    // lrId identifies the login record that the sign-out path takes.
    EXPECT_TRUE(user["lrId"].is_number_integer());
}

TEST_F(PersonalAccountTest, UserInfoAnswersTheProfileAsOneRecord) {
    // Compared whole, so the profile must have exactly these six keys.
    EXPECT_EQ(profile(), (nlohmann::json{{"PU_NAME", "陈静"},
                                         {"PU_PHONE", kPersonalPhone},
                                         {"PU_AGEGROUP", 4},
                                         {"PU_MAILBOX", "chenjing@example.com"},
                                         {"PU_PHOTO", nullptr},
                                         {"PU_SEX", 2}}));
}

TEST_F(PersonalAccountTest, ASavedProfileIsWhatTheNextUserInfoAnswers) {
    nlohmann::json answer = saveProfile({{"PU_NAME", "陈小静"},
                                         {"PU_SEX", "1"},
                                         {"PU_MAILBOX", "a@b.example"},
                                         {"PU_AGEGROUP", "6"}});
    EXPECT_EQ(answer["Code"], 1);

    nlohmann::json saved = profile();
    EXPECT_EQ(saved["PU_NAME"], "陈小静");
    // The sex was sent as the text "1" and is stored as the number 1.
    EXPECT_EQ(saved["PU_SEX"], 1);
    EXPECT_EQ(saved["PU_MAILBOX"], "a@b.example");
    EXPECT_EQ(saved["PU_AGEGROUP"], 6);
    // The phone is not among the saved parameters and stays as it was.
    EXPECT_EQ(saved["PU_PHONE"], kPersonalPhone);
    // The next login carries the saved values too.
    EXPECT_EQ(loginPersonal(kPersonalPhone, kDemoPassword)["PERSONALUSER"]["PU_NAME"], "陈小静");
}

TEST_F(PersonalAccountTest, ASexOfZeroMeansNotGivenAndIsKept) {
    EXPECT_EQ(saveProfile({{"PU_SEX", "0"}})["Code"], 1);
    // Sex 0 is accepted and stored; together with the refusal of 3 below, this gives the accepted
    // range 0 to 2.
    EXPECT_EQ(profile()["PU_SEX"], 0);
}

TEST_F(PersonalAccountTest, AnEmptyAgeGroupSavesTheRestAndKeepsTheStoredGroup) {
    EXPECT_EQ(saveProfile({{"PU_AGEGROUP", ""}, {"PU_NAME", "陈小静"}})["Code"], 1);
    nlohmann::json saved = profile();
    EXPECT_EQ(saved["PU_NAME"], "陈小静");
    // An empty age group is not a refusal: the other fields save and the stored group 4 is kept.
    EXPECT_EQ(saved["PU_AGEGROUP"], 4);
}

TEST_F(PersonalAccountTest, RefusedProfileSavesChangeNothing) {
    struct Case {
        const char* what;
        httplib::Params changes;
    };
    // The refused values mark the limits: sex from 0 to 2 and age group from 1 to 6, plus a user
    // who does not exist.
    const Case cases[] = {
        {"sex out of range", {{"PU_SEX", "3"}}}, {"sex not a number", {{"PU_SEX", "男"}}},
        {"age group 0", {{"PU_AGEGROUP", "0"}}}, {"age group 7", {{"PU_AGEGROUP", "7"}}},
        {"unknown user", {{"PU_ID", "99"}}},
    };
    nlohmann::json before = profile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        httplib::Params changes = c.changes;
        // Each case also changes the name, so an unchanged profile at the end shows a refused save
        // wrote nothing, not even its valid fields.
        changes.emplace("PU_NAME", "改过的名字");
        nlohmann::json answer = saveProfile(changes);
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_FALSE(answer["Message"].get<std::string>().empty());
    }
    EXPECT_EQ(profile(), before);
}

TEST_F(PersonalAccountTest, SignOutEndsTheLoginRecordOnce) {
    long long record = personalRecord();
    nlohmann::json answer = post("PersonalUser/SignOut", {{"lrId", std::to_string(record)}}).json;
    EXPECT_EQ(answer["Code"], 1);
    // After sign-out the record's session code is 0.
    EXPECT_EQ(sessionCode(record), 0);

    // An unknown record answers Code 0 with this exact message.
    nlohmann::json unknown = post("PersonalUser/SignOut", {{"lrId", "9999"}}).json;
    EXPECT_EQ(unknown["Code"], 0);
    EXPECT_EQ(unknown["Message"], "登录记录不存在");
}

TEST_F(PersonalAccountTest, StatisticsAnswerTheMenuFiguresWithBalanceAndCouponCounts) {
    nlohmann::json answer = get("PersonalOrder/GetOrderStatisticById", {{"puid", "1"}}).json;
    EXPECT_EQ(answer["PU_NAME"], "陈静");
    EXPECT_EQ(answer["PU_PHONE"], kPersonalPhone);
    EXPECT_TRUE(answer["PU_PHOTO"].is_null());
    // Unlike the order detail, these figures are JSON numbers; 268.5 compares as a double.
    EXPECT_EQ(answer["UserBalance"], 268.5);
    EXPECT_EQ(answer["UserNotUsed"], 12);
    EXPECT_EQ(answer["UserUsed"], 2);
    EXPECT_EQ(answer["UserOrderAmount"], 9);
    EXPECT_EQ(answer["OrderMoney"], 736.8);
    EXPECT_EQ(answer["MonthRealAmount"], 138.0);
    // The remaining keys are checked only for being numbers, with their spelling exactly as
    // listed.
    for (const char* key : {"MonthAmount", "MonthcancelOrderCount", "MonthorderCount",
                            "OancelMoney", "UserCancelOrderAmount", "RealAmount"}) {
        EXPECT_TRUE(answer[key].is_number()) << key;
    }
}

TEST_F(PersonalAccountTest, AUserWithoutFiguresGetsZeros) {
    nlohmann::json answer = get("PersonalOrder/GetOrderStatisticById", {{"puid", "2"}}).json;
    EXPECT_EQ(answer["UserOrderAmount"], 0);
    EXPECT_EQ(answer["RealAmount"], 0);
    EXPECT_EQ(answer["UserBalance"], 0);
    // User 2 has no order figures or balance but still holds one unused coupon.
    EXPECT_EQ(answer["UserNotUsed"], 1);
}

// The demo user holds 12 unused coupons, 2 used and 1 expired.
TEST_F(PersonalAccountTest, CouponsComeInPagesOfTheRequestedStates) {
    struct Case {
        const char* state;
        int start;
        int length;
        int total;
        std::size_t rows;
    };
    // State 2 has 12 coupons, read as pages of 10 and 2 with an empty page at start 12. "3,4"
    // combines used and expired for 3, "4" alone gives 1, and an unknown state 9 gives an empty
    // page rather than a refusal.
    const Case cases[] = {
        {"2", 0, 10, 12, 10}, {"2", 10, 10, 12, 2}, {"2", 12, 10, 12, 0},
        {"3,4", 0, 10, 3, 3}, {"4", 0, 10, 1, 1},   {"9", 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " from " + std::to_string(c.start));
        nlohmann::json page = couponPage(c.state, c.start, c.length);
        EXPECT_EQ(page["iTotalRecords"], c.total);
        ASSERT_EQ(page["aaData"].size(), c.rows);
        for (const auto& coupon : page["aaData"]) {
            // Each coupon's PVD_STATE, dumped as a number, must occur in the requested state text;
            // for example, 3 is found in "3,4".
            EXPECT_NE(std::string(c.state).find(coupon["PVD_STATE"].dump()), std::string::npos);
            EXPECT_TRUE(coupon.contains("PVD_FACEVALUE"));
            EXPECT_TRUE(coupon.contains("PV_PRESENTATION"));
        }
    }
    // The second page continues where the first ended.
    EXPECT_EQ(couponPage("2", 0, 10)["aaData"][9]["PVD_ID"].get<int>() + 1,
              couponPage("2", 10, 10)["aaData"][0]["PVD_ID"].get<int>());
}

TEST_F(PersonalAccountTest, MalformedCouponRequestsAreRefused) {
    struct Case {
        const char* state;
        const char* start;
        const char* length;
    };
    // Refused inputs: a trailing comma, an empty state, a word for a state, a negative start, a
    // zero length and a length of 1000.
    const Case cases[] = {
        {"3,", "0", "10"}, {"", "0", "10"}, {"two", "0", "10"},
        {"2", "-1", "10"}, {"2", "0", "0"}, {"2", "0", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + "/" + c.start + "/" + c.length);
        nlohmann::json answer =
            get("PersonalOrder/GetPreferentialVolumeForApp", {{"puid", "1"},
                                                              {"state", c.state},
                                                              {"iDisplayStart", c.start},
                                                              {"iDisplayLength", c.length}})
                .json;
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_FALSE(answer.contains("aaData"));
    }
}

}  // namespace
}  // namespace servicetest
