// The enterprise customer's answers: the login record, the profile and the side menu's figures,
// with the server's key spellings ("C_EMALL" at login, "C_EMAIL" in the profile).

#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

using EnterpriseAccountTest = ServiceFixture;

TEST_F(EnterpriseAccountTest, LoginAnswersTheCustomerWithBusinessDepartmentAndLoginRecord) {
    nlohmann::json answer = loginEnterprise(kCustomerPhone, kDemoPassword);
    EXPECT_EQ(answer["operateResult"]["Code"], 1);
    const nlohmann::json& customer = answer["Br_Customer"];
    EXPECT_EQ(customer["C_NAME"], "张伟");
    EXPECT_EQ(customer["C_MOBILE"], kCustomerPhone);
    EXPECT_EQ(customer["C_ID"], 1);
    // The login answer carries the stored digest, matching the MD5 of the demo password, never the
    // plain text.
    EXPECT_EQ(customer["C_PASSWORD"], md5(kDemoPassword));
    EXPECT_EQ(customer["C_EMALL"], "zhangwei@xinghe.example");
    EXPECT_EQ(customer["CT_ID"], 1);
    EXPECT_EQ(customer["CT_NAME"], "上海市");
    EXPECT_EQ(customer["B_ID"], 1);
    EXPECT_EQ(customer["C_WHETHERAPPROVAL"], 1);
    EXPECT_EQ(customer["BR_BUSINESS"]["B_SHORTNAME"], "星河科技");
    EXPECT_EQ(customer["BR_BUSINESS"]["B_BUSINESSMAN"], "李明");
    EXPECT_EQ(customer["BR_BUSINESSDEPARTMENT"]["BD_NAME"], "行政部");
    // The login record id differs from run to run, so only its type is checked.
    EXPECT_TRUE(customer["BR_LOGINRECORD"]["LR_ID"].is_number_integer());
}

TEST_F(EnterpriseAccountTest, ACustomerWithoutDepartmentHasANullDepartment) {
    nlohmann::json answer =
        loginEnterprise(kCustomerWithoutDepartmentPhone, kCustomerWithoutDepartmentPassword);
    ASSERT_EQ(answer["operateResult"]["Code"], 1);
    // Checking contains first separates a present null from an absent key, which the is_null check
    // alone would not do.
    ASSERT_TRUE(answer["Br_Customer"].contains("BR_BUSINESSDEPARTMENT"));
    EXPECT_TRUE(answer["Br_Customer"]["BR_BUSINESSDEPARTMENT"].is_null());
    // This customer answers C_WHETHERAPPROVAL 0, where customer 1 answers 1.
    EXPECT_EQ(answer["Br_Customer"]["C_WHETHERAPPROVAL"], 0);
}

TEST_F(EnterpriseAccountTest, UserInfoAnswersTheProfileAsOneRecord) {
    nlohmann::json answer = get("Customer/UserInfo", {{"cId", "1"}}).json;
    // Whole-object equality fails on any extra or missing key, so the profile has exactly these
    // six keys, with C_PHOTO null.
    EXPECT_EQ(answer, (nlohmann::json{{"C_NAME", "张伟"},
                                      {"C_MOBILE", kCustomerPhone},
                                      {"C_EMAIL", "zhangwei@xinghe.example"},
                                      {"B_SHORTNAME", "星河科技"},
                                      {"BD_NAME", "行政部"},
                                      {"C_PHOTO", nullptr}}));
    // Customer 2's profile shows a null department name.
    EXPECT_TRUE(get("Customer/UserInfo", {{"cId", "2"}}).json["BD_NAME"].is_null());
}

TEST_F(EnterpriseAccountTest, StatisticsAnswerTheSixFiguresOfTheCustomer) {
    // The parameter here is spelled "cid" in lower case, unlike "cId" in the other requests.
    nlohmann::json answer = get("Customer/GetOrderStatisticById", {{"cid", "1"}}).json;
    // The amounts come as JSON numbers (1586.5), unlike the money elsewhere, which is text with
    // two decimals. Equality pins all six keys.
    EXPECT_EQ(answer, (nlohmann::json{{"VH_COUNT", 12},
                                      {"VHM_COUNT", 3},
                                      {"VH_AMOUNT", 1586.5},
                                      {"VHM_AMOUNT", 402.0},
                                      {"VH_CancelCount", 2},
                                      {"VHM_CancelCount", 1}}));
}

}  // namespace
}  // namespace servicetest
