/*
 * Tests the mapper that fills model records from parsed JSON answers. Text fields take numbers and
 * booleans as text, number fields take numeric text, unusable values leave fields unset, and lists
 * keep only dictionary elements. Record types for the tests are declared with ONDREL_MODEL_FIELDS,
 * each with a macro list of field kinds and names, to cover records inside records, lists of
 * records, dictionary fields and a tree of records. The last tests cover missing answers, turning
 * a model back into JSON, and the limit on how deep nested records are filled.
 */
#include "models/Mapper.h"

#include <gtest/gtest.h>

#include "models/DriverInfo.h"
#include "models/OrderDetailModel.h"
#include "models/OrderStatesModel.h"
#include "models/RuleModel.h"
#include "models/User.h"

namespace test_models {

using namespace models;

// Shaped as the answers that carry records inside records.
#define DISPATCH_DRIVER_FIELDS(F) \
    F(Text, D_NAME)               \
    F(Text, V_PLATES)             \
    F(Text, D_MOBILE)             \
    F(Number, D_SCORE)
struct DispatchDriver {
    ONDREL_MODEL_FIELDS(DispatchDriver, DISPATCH_DRIVER_FIELDS)
};

#define RESULT_FIELDS(F) \
    F(Int, Code)         \
    F(Text, Message)
struct Result {
    ONDREL_MODEL_FIELDS(Result, RESULT_FIELDS)
};

// Object<T> fields hold an optional record, filled only when the answer holds a dictionary under
// that key.
#define DISPATCH_FIELDS(F)           \
    F(Object<Result>, operateResult) \
    F(Object<DispatchDriver>, Br_Driver)
struct Dispatch {
    ONDREL_MODEL_FIELDS(Dispatch, DISPATCH_FIELDS)
};

#define PLACE_FIELDS(F)     \
    F(Text, name)           \
    F(Number, OUA_ID)       \
    F(Dictionary, location) \
    F(Dictionary, additionalInformation)
struct Place {
    ONDREL_MODEL_FIELDS(Place, PLACE_FIELDS)
};

// List<Place> fills a record from each dictionary element and skips every other element.
#define PLACE_LIST_FIELDS(F) \
    F(Int, iTotalRecords)    \
    F(List<Place>, aaData)
struct PlaceList {
    ONDREL_MODEL_FIELDS(PlaceList, PLACE_LIST_FIELDS)
};

// A record type that holds records of its own type, as a tree does.
struct Node;
// Node is declared before this list because the list names Node inside its own type.
#define NODE_FIELDS(F) \
    F(Text, id)        \
    F(List<Node>, children)
struct Node {
    ONDREL_MODEL_FIELDS(Node, NODE_FIELDS)
};

}  // namespace test_models

namespace {

using models::Mapper;
using nlohmann::json;

TEST(MapperTest, TextFieldsTakeTextsAndNumbersAsDecimalText) {
    auto rule = Mapper::object<models::RuleModel>(
        json::parse(R"({"VL_NAME": 3, "VL_LOGO": "http://x/a.png", "CR_TIMEPRICE": 2.5,
                        "CRD_BASEPRICE": true})"));
    // The number 3 becomes "3", 2.5 becomes "2.5" and true becomes "1".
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
    // Text is trimmed, so " 15.5 " gives 15.5; trailing letters, empty text, null, an array or a
    // key in other case give no value.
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
    // "12" gives 12, 3.9 is cut to 3, the missing VH_AMOUNT stays 0.0, null leaves 0, and the
    // unknown key is ignored.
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

    // A top-level array or text gives an empty model rather than an error.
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

    // A dictionary where a list is wanted gives an empty list.
    EXPECT_TRUE(Mapper::list<models::User>(json::parse(R"({"aaData": []})")).empty());
}

TEST(MapperTest, OrderStatesInitialiserSetsImageAndTitleOnly) {
    // The first argument goes to imgurl and the second to title; Text and Value get empty text and
    // are not left unset.
    auto model = models::OrderStatesModel::initWithModel_andTitle("btn_airplane", "接送机");
    EXPECT_EQ(model.imgurl, "btn_airplane");
    EXPECT_EQ(model.title, "接送机");
    EXPECT_EQ(model.Text, "");
    EXPECT_EQ(model.Value, "");
}

TEST(MapperTest, ARecordInsideARecordIsFilledByTheSameRule) {
    auto dispatch = Mapper::object<test_models::Dispatch>(json::parse(R"({
        "operateResult": {"Code": "1", "Message": 7},
        "Br_Driver": {"D_NAME": "李师傅", "V_PLATES": 88888, "D_SCORE": "4.5", "D_MOBILE": null,
                      "unknown": [1]}})"));
    ASSERT_TRUE(dispatch.operateResult.has_value());
    EXPECT_EQ(dispatch.operateResult->Code, 1);
    EXPECT_EQ(dispatch.operateResult->Message, "7");
    ASSERT_TRUE(dispatch.Br_Driver.has_value());
    EXPECT_EQ(dispatch.Br_Driver->D_NAME, "李师傅");
    EXPECT_EQ(dispatch.Br_Driver->V_PLATES, "88888");
    EXPECT_EQ(dispatch.Br_Driver->D_SCORE, 4.5);
    EXPECT_EQ(dispatch.Br_Driver->D_MOBILE, std::nullopt);  // absent, never "(null)"

    // A null, a text, a list or a missing key each leave the record unset.
    for (const char* unusable : {R"({"Br_Driver": null})", R"({"Br_Driver": "李师傅"})",
                                 R"({"Br_Driver": [{"D_NAME": "x"}]})", R"({})"}) {
        SCOPED_TRACE(unusable);
        EXPECT_FALSE(Mapper::object<test_models::Dispatch>(json::parse(unusable)).Br_Driver);
    }
}

TEST(MapperTest, ListsOfRecordsAndDictionaryFieldsFillAtEveryLevel) {
    // "3" fills the Int as 3, the text element is skipped, and a null name stays unset.
    auto places = Mapper::object<test_models::PlaceList>(json::parse(R"({
        "iTotalRecords": "3",
        "aaData": [{"name": "公司", "OUA_ID": "12", "location": {"lat": 31.2, "lng": 121.5}},
                   "garbage",
                   {"name": null, "OUA_ID": 13, "location": "here",
                    "additionalInformation": {"floor": 3}}]})"));
    EXPECT_EQ(places.iTotalRecords, 3);
    ASSERT_EQ(places.aaData.size(), 2u);
    EXPECT_EQ(places.aaData[0].name, "公司");
    EXPECT_EQ(places.aaData[0].OUA_ID, 12.0);
    EXPECT_EQ(places.aaData[0].location, (json{{"lat", 31.2}, {"lng", 121.5}}));
    EXPECT_FALSE(places.aaData[0].additionalInformation);
    EXPECT_FALSE(places.aaData[1].name);
    EXPECT_FALSE(places.aaData[1].location);  // a text is no dictionary
    EXPECT_EQ(places.aaData[1].additionalInformation, (json{{"floor", 3}}));

    auto notAList = Mapper::object<test_models::PlaceList>(json::parse(R"({"aaData": {}})"));
    EXPECT_TRUE(notAList.aaData.empty());
}

TEST(MapperTest, MissingAnswersGiveEmptyModelsAndAbsentTextsReadAsNull) {
    // A null pointer and an empty optional both give an empty model.
    EXPECT_FALSE(Mapper::object<models::User>(static_cast<const json*>(nullptr)).C_NAME);
    EXPECT_FALSE(Mapper::object<models::User>(std::optional<json>()).C_ID);
    auto user = Mapper::object<models::User>(json::parse(R"({"C_NAME": null, "C_ID": 5})"));
    // Turns the model back into JSON: the unset text becomes null, and C_ID, a number field, comes
    // back as 5.0.
    json record = models::FieldFilling::record(user);
    EXPECT_TRUE(record["C_NAME"].is_null());
    EXPECT_EQ(record["C_ID"], 5.0);
    EXPECT_EQ(record.dump().find("(null)"), std::string::npos);
}

TEST(MapperTest, RecordsNestedBeyondAnyRealAnswerAreNotFollowed) {
    json answer = json::object();
    // Builds 2000 levels from the inside out, so the outermost record has id "1999".
    for (int i = 0; i < 2000; ++i) {
        answer = json{{"id", std::to_string(i)}, {"children", json::array({std::move(answer)})}};
    }
    auto root = Mapper::object<test_models::Node>(answer);
    int levels = 1;
    // Counts the levels by following the first child down until a node has no children.
    for (const auto* node = &root; !node->children.empty(); node = &node->children.front()) {
        ++levels;
    }
    EXPECT_EQ(root.id, "1999");
    // The filled chain holds kDeepestRecord + 1 levels, counting the root; deeper records are left
    // out, so mapping does not recurse 2000 levels deep.
    EXPECT_EQ(levels, models::FieldFilling::kDeepestRecord + 1);
}

}  // namespace
