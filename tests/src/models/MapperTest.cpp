#include "models/Mapper.h"

#include <gtest/gtest.h>

#include "models/DriverInfo.h"
#include "models/OrderDetailModel.h"
#include "models/OrderStatesModel.h"
#include "models/RuleModel.h"
#include "models/User.h"

namespace {

using models::Mapper;
using nlohmann::json;

TEST(MapperTest, TextFieldsTakeTextsAndNumbersAsDecimalText) {
    auto rule = Mapper::object<models::RuleModel>(
        json::parse(R"({"VL_NAME": 3, "VL_LOGO": "http://x/a.png", "CR_TIMEPRICE": 2.5,
                        "CRD_BASEPRICE": true})"));
    EXPECT_EQ(rule.VL_NAME, "3");
    EXPECT_EQ(rule.VL_LOGO, "http://x/a.png");
    EXPECT_EQ(rule.CR_TIMEPRICE, "2.5");
    EXPECT_EQ(rule.CRD_BASEPRICE, "1");
}

TEST(MapperTest, NumberFieldsTakeNumbersAndWholeNumericTexts) {
    struct Case {
        const char* answer;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {R"({"C_ID": 15})", 15.0},
        {R"({"C_ID": "15"})", 15.0},
        {R"({"C_ID": " 15.5 "})", 15.5},
        {R"({"C_ID": "15abc"})", std::nullopt},
        {R"({"C_ID": ""})", std::nullopt},
        {R"({"C_ID": null})", std::nullopt},
        {R"({"C_ID": [1]})", std::nullopt},
        {R"({"c_id": 15})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const auto& c : cases) {
        auto user = Mapper::object<models::User>(json::parse(c.answer));
        EXPECT_EQ(user.C_ID, c.expected) << c.answer;
    }
}

TEST(MapperTest, ScalarsTakeIntegerAndFloatingValuesAndStayZeroWhenMissing) {
    auto info = Mapper::object<models::DriverInfo>(json::parse(
        R"({"VH_COUNT": "12", "VHM_COUNT": 3.9, "VHM_AMOUNT": "88.25", "VH_CancelCount": null,
            "unknown": 1})"));
    EXPECT_EQ(info.VH_COUNT, 12);
    EXPECT_EQ(info.VHM_COUNT, 3);
    EXPECT_DOUBLE_EQ(info.VH_AMOUNT, 0.0);
    EXPECT_DOUBLE_EQ(info.VHM_AMOUNT, 88.25);
    EXPECT_EQ(info.VH_CancelCount, 0);
}

TEST(MapperTest, NullLeavesTextUnsetAndGarbageAnswersGiveEmptyModels) {
    auto detail = Mapper::object<models::OrderDetailModel>(
        json::parse(R"({"O_AMOUNT": null, "O_CODE": "A1"})"));
    EXPECT_FALSE(detail.O_AMOUNT.has_value());
    EXPECT_EQ(detail.O_CODE, "A1");

    auto fromArray = Mapper::object<models::User>(json::parse("[1, 2]"));
    EXPECT_FALSE(fromArray.C_NAME.has_value());
    auto fromText = Mapper::object<models::User>(json("OK"));
    EXPECT_FALSE(fromText.C_ID.has_value());
}

TEST(MapperTest, ListsMapEachDictionaryAndSkipOtherElements) {
    auto list = Mapper::list<models::OrderStatesModel>(json::parse(
        R"([{"Text": "随叫随到", "Value": 1}, "garbage", null, {"Text": "预约用车", "Value": "2"}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Text, "随叫随到");
    EXPECT_EQ(list[0].Value, "1");
    EXPECT_EQ(list[1].Value, "2");
    EXPECT_FALSE(list[1].imgurl.has_value());

    EXPECT_TRUE(Mapper::list<models::User>(json::parse(R"({"aaData": []})")).empty());
}

TEST(MapperTest, OrderStatesInitialiserSetsImageAndTitleOnly) {
    auto model = models::OrderStatesModel::initWithModel_andTitle("btn_airplane", "接送机");
    EXPECT_EQ(model.imgurl, "btn_airplane");
    EXPECT_EQ(model.title, "接送机");
    EXPECT_EQ(model.Text, "");
    EXPECT_EQ(model.Value, "");
}

}  // namespace
