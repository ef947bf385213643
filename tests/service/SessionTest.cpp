// The paths around a session: the version check, the single-device session check with its
// takeover, and the enterprise logout.

#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

using SessionTest = ServiceFixture;

// The demo data's latest version is 1.0 and its minimum 0.9.
TEST_F(SessionTest, VersionCheckComparesVersionsNumerically) {
    // A result of 1 means at least the latest version, 1.0; 2 means at least the minimum, 0.9, but
    // below the latest; 3 means below the minimum. Missing parts count as zero, so "1", "1.0" and
    // "1.0.0" are equal; parts compare as numbers, so "0.10" (ten) is above "0.9" and gives 2,
    // while "0.8.9" gives 3.
    struct Case {
        const char* version;
        int result;
    };
    const Case cases[] = {
        {"1.0", 1},   {"1.0.0", 1}, {"1", 1},     {"1.1", 1}, {"2.0", 1},
        {"0.10", 2},  // ten is more than nine, though not as text
        {"0.9.5", 2}, {"0.9", 2},   {"0.8.9", 3}, {"0.1", 3}, {"0", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Answer answer = get("Order/CheckVersion",
                            {{"appType", "2"}, {"terminalType", "1"}, {"version", c.version}});
        EXPECT_EQ(answer.json["result"], c.result);
        EXPECT_EQ(answer.json["url"], "itms-apps://itunes.apple.com/app/id000000000");
    }
}

TEST_F(SessionTest, VersionCheckRefusesWhatIsNotAVersion) {
    // The cases are: empty, an empty part, a letter prefix, a trailing dot, a leading dot, a
    // negative part and a trailing word. Each gives a refusal envelope with Code 0 instead of a
    // "result".
    for (const char* version : {"", "1..0", "v1.0", "1.0.", ".1", "1.-1", "1.0 beta"}) {
        SCOPED_TRACE(version);
        Answer answer = get("Order/CheckVersion",
                            {{"appType", "2"}, {"terminalType", "1"}, {"version", version}});
        EXPECT_EQ(answer.json["Code"], 0);
        EXPECT_FALSE(answer.json.contains("result"));
    }
}

TEST_F(SessionTest, ALoginRecordIsValidUntilTakenOverByTheHook) {
    // Session codes used below: 1 for a valid record, 2 for one taken over, 0 for one unknown or
    // signed out; the _takeover hook marks a record as taken over.
    long long record = enterpriseRecord();
    EXPECT_EQ(sessionCode(record), 1);

    EXPECT_EQ(post("_takeover", {{"lrid", std::to_string(record)}}).json["Code"], 1);

    nlohmann::json answer = get("Customer/WhetherQuit", {{"lrid", std::to_string(record)}}).json;
    EXPECT_EQ(answer["operateResult"]["Code"], 2);
    EXPECT_FALSE(answer["operateResult"]["Message"].get<std::string>().empty());
}

TEST_F(SessionTest, ANewerLoginOfTheSameAccountTakesOverTheOlderRecord) {
    long long enterpriseFirst = enterpriseRecord();
    long long personalFirst = personalRecord();
    // Only the account's newer login takes over the record before it; the enterprise and personal
    // accounts keep separate records, and a login of a different enterprise account leaves the
    // second record valid.
    long long enterpriseSecond = enterpriseRecord();

    EXPECT_EQ(sessionCode(enterpriseFirst), 2);
    EXPECT_EQ(sessionCode(enterpriseSecond), 1);
    // Another account's login takes nothing over.
    EXPECT_EQ(sessionCode(personalFirst), 1);
    enterpriseRecord(kCustomerWithoutDepartmentPhone, kCustomerWithoutDepartmentPassword);
    EXPECT_EQ(sessionCode(enterpriseSecond), 1);

    long long personalSecond = personalRecord();
    EXPECT_EQ(sessionCode(personalFirst), 2);
    EXPECT_EQ(sessionCode(personalSecond), 1);
}

TEST_F(SessionTest, EveryLoginOfTheAccountFlaggedTakenOverElsewhereIsTakenOverAtOnce) {
    // The two logins get distinct record ids, yet both are already taken over when first checked.
    long long first = enterpriseRecord(kCustomerTakenOverElsewherePhone);
    long long second = enterpriseRecord(kCustomerTakenOverElsewherePhone);
    EXPECT_NE(first, second);
    EXPECT_EQ(sessionCode(first), 2);
    EXPECT_EQ(sessionCode(second), 2);
    // The flag is that account's alone.
    EXPECT_EQ(sessionCode(enterpriseRecord()), 1);
}

TEST_F(SessionTest, UnknownAndSignedOutRecordsAreNeitherValidNorTakenOver) {
    long long record = personalRecord();
    // After sign-out the record reads 0, the same as an id that was never issued, rather than 2.
    EXPECT_EQ(post("PersonalUser/SignOut", {{"lrId", std::to_string(record)}}).json["Code"], 1);
    EXPECT_EQ(sessionCode(record), 0);
    EXPECT_EQ(sessionCode(record + 100), 0);
}

TEST_F(SessionTest, TakingOverAnUnknownRecordIsRefused) {
    // Both an unissued numeric id and a non-numeric one are refused with Code 0.
    EXPECT_EQ(post("_takeover", {{"lrid", "4242"}}).json["Code"], 0);
    EXPECT_EQ(post("_takeover", {{"lrid", "x"}}).json["Code"], 0);
}

TEST_F(SessionTest, DriverLogoutAnswersSuccessWithoutParameters) {
    // The logout succeeds without any parameters.
    Answer answer = get("Driver/Logout");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json["Code"], 1);
}

}  // namespace
}  // namespace servicetest
