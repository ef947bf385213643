/*
 * Checks the five fee cards on their own, outside any screen. Each card is filled from an order
 * with reloadDataText and read back as pairs of caption and value, the k-th title label with the
 * k-th value label. The tests cover which fields each card shows and how amounts, the coupon and
 * inclusion flags read. They also cover missing fields, refilling a card, and the row, rule and
 * caption geometry that rowUnit gives on four phone sizes. The fixture's AppDriver sets the
 * platform's screen for the cards, and the layout test replaces it for each size.
 */
#include "fees/FeeCard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "FeeTestSupport.h"
#include "fees/BaseFeeView.h"
#include "fees/DiscountView.h"
#include "fees/OtherFeeView.h"
#include "fees/PriceView.h"
#include "fees/RoadFeeVeiw.h"
#include "testing/AppDriver.h"

namespace {

using fees::FeeCard;
using feestest::expectFrame;
using feestest::order;
using Rows = std::vector<std::pair<std::string, std::string>>;
using CardMaker = std::function<std::shared_ptr<FeeCard>()>;

// Makers let one table of cases name the card type under test.
const CardMaker kBase = [] { return fees::BaseFeeView::create(); };
const CardMaker kOther = [] { return fees::OtherFeeView::create(); };
const CardMaker kRoad = [] { return fees::RoadFeeVeiw::create(); };
const CardMaker kDiscount = [] { return fees::DiscountView::create(); };
const CardMaker kPrice = [] { return fees::PriceView::create(); };

// Every fee of a different amount, so that a row showing the wrong field is seen.
nlohmann::json everyFee() {
    // The flags are set as stay excluded, meals included and other costs excluded, which the
    // fixed-price rows show.
    return {{"O_BASEFEE", "45.00"},      {"O_MILEAGEFEE", "52.50"}, {"O_TIMEFEE", "12.00"},
            {"O_HIGHSPEEDFEE", "15.00"}, {"O_PARKINGFEE", "4.00"},  {"O_STAYFEE", "13.50"},
            {"O_IDLERUNFEE", "9.40"},    {"O_LONGFEE", "7.60"},     {"O_NIGHTSERVICEFEE", "7.80"},
            {"O_MEALSFEE", "30.00"},     {"O_OTHERCOSTS", "22.50"}, {"O_AGREEMENTPRICE", "150.00"},
            {"O_ORDERMILEAGE", "60"},    {"O_ORDERLENGTH", "2.5"},  {"O_FACEVALUE", "20.00"},
            {"O_ISINCSTAYFEE", "0"},     {"O_ISINCMEALSFEE", "1"},  {"O_ISINCOTHERCOSTS", "0"}};
}

// Keys in the changes overwrite those fields; every other fee stays as everyFee gives it.
nlohmann::json everyFeeWith(const nlohmann::json& changes) {
    auto fields = everyFee();
    fields.update(changes);
    return fields;
}

Rows rowsOf(const FeeCard& card) {
    Rows rows;
    // A card must have as many captions as values, or the pairs would be misaligned.
    EXPECT_EQ(card.titleLabels().size(), card.valueLabels().size());
    for (std::size_t k = 0; k < card.titleLabels().size(); ++k) {
        rows.emplace_back(card.titleLabels()[k]->text(), card.valueLabels()[k]->text());
    }
    return rows;
}

Rows filled(const CardMaker& make, const nlohmann::json& fields) {
    auto card = make();
    // Every call fills a freshly made card, so no earlier fill can leak into the rows read.
    card->reloadDataText(order(fields));
    return rowsOf(*card);
}

// The cards live on a phone screen of a given size; the driver keeps the platform's state to
// this test.
class FeeCardTest : public ::testing::Test {
  protected:
    std::unique_ptr<uitest::AppDriver> driver = std::make_unique<uitest::AppDriver>();
};

TEST_F(FeeCardTest, EachCardShowsItsRowsFromTheOrder) {
    struct Case {
        const char* what;
        CardMaker make;
        nlohmann::json fields;
        Rows rows;
    };
    // The other card's fourth row shows O_IDLERUNFEE for exactly the reservation and own-fleet
    // types. It shows O_LONGFEE for every other type, for a type with a trailing blank, and when
    // there is no type.
    const Rows otherWithEmptyReturn = {{"路桥费", "¥15.00"},
                                       {"停车费", "¥4.00"},
                                       {"住宿费", "¥13.50"},
                                       {"返空费", "¥9.40"},
                                       {"夜间费", "¥7.80"}};
    const Rows otherWithLongDistance = {{"路桥费", "¥15.00"},
                                        {"停车费", "¥4.00"},
                                        {"住宿费", "¥13.50"},
                                        {"远途费", "¥7.60"},
                                        {"夜间费", "¥7.80"}};
    // In the fixed-price case, mileage has no currency prefix and duration takes an hours suffix.
    // Each of the last three captions carries its own inclusion mark.
    const Case cases[] = {
        {"base",
         kBase,
         everyFee(),
         {{"基础费", "¥45.00"}, {"超里程费", "¥52.50"}, {"超时费", "¥12.00"}}},
        {"reservation", kOther, everyFeeWith({{"O_SERVICETYPE", "预约用车"}}),
         otherWithEmptyReturn},
        {"own fleet", kOther, everyFeeWith({{"O_SERVICETYPE", "托管订单"}}), otherWithEmptyReturn},
        {"on call", kOther, everyFeeWith({{"O_SERVICETYPE", "随叫随到"}}), otherWithLongDistance},
        {"other type", kOther, everyFeeWith({{"O_SERVICETYPE", "接机订单"}}),
         otherWithLongDistance},
        {"trailing blank", kOther, everyFeeWith({{"O_SERVICETYPE", "预约用车 "}}),
         otherWithLongDistance},
        {"no type", kOther, everyFee(), otherWithLongDistance},
        {"road", kRoad, everyFee(), {{"路桥费", "¥15.00"}, {"停车费", "¥4.00"}}},
        {"coupon", kDiscount, everyFee(), {{"优惠券", "¥20.00"}}},
        {"fixed price",
         kPrice,
         everyFee(),
         {{"协议价", "¥150.00"},
          {"预估里程", "60"},
          {"预估时长", "2.5小时"},
          {"住宿费(不包含)", "¥13.50"},
          {"餐费(包含)", "¥30.00"},
          {"其他费(不包含)", "¥22.50"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(filled(c.make, c.fields), c.rows);
    }
}

TEST_F(FeeCardTest, AmountsShowAsTheServiceWroteThem) {
    // Amounts, even negative, three-decimal or non-numeric ones, are shown verbatim after ¥.
    // Mileage is shown with no prefix at all.
    const char* amounts[] = {"12.5", "12.50", "0", "1280", "-3.00", "12.345", "abc"};
    for (const char* amount : amounts) {
        SCOPED_TRACE(amount);
        auto rows = filled(kBase, {{"O_BASEFEE", amount}});
        EXPECT_EQ(rows[0].second, std::string("¥") + amount);
        rows = filled(kPrice, {{"O_AGREEMENTPRICE", amount}, {"O_ORDERMILEAGE", amount}});
        EXPECT_EQ(rows[0].second, std::string("¥") + amount);
        EXPECT_EQ(rows[1].second, amount);
    }
}

TEST_F(FeeCardTest, TheCouponReadsZeroOnlyWhenThereIsNone) {
    // Only a missing or empty value, "0" or "0.00" reads ¥0.00. "0.0", "00" and " 0" are shown as
    // written, and the number 20 reads ¥20.
    const std::pair<nlohmann::json, std::string> cases[] = {
        {nullptr, "¥0.00"}, {"", "¥0.00"}, {"0", "¥0.00"}, {"0.00", "¥0.00"},   {"0.0", "¥0.0"},
        {"00", "¥00"},      {" 0", "¥ 0"}, {"5", "¥5"},    {"20.00", "¥20.00"}, {20, "¥20"},
    };
    for (const auto& [faceValue, shown] : cases) {
        SCOPED_TRACE(faceValue.dump());
        nlohmann::json fields = nlohmann::json::object();
        if (!faceValue.is_null()) {
            fields["O_FACEVALUE"] = faceValue;
        }
        EXPECT_EQ(filled(kDiscount, fields), (Rows{{"优惠券", shown}}));
    }
}

TEST_F(FeeCardTest, AFeeCountsAsIncludedOnlyWhenItsFlagReadsOne) {
    // A flag counts as included when it reads as the number one, whether as "01", " 1", "1.0",
    // "+1" or the integer 1. Any other number, text, the full-width digit, an empty string or a
    // missing flag counts as not included.
    const std::pair<nlohmann::json, bool> cases[] = {
        {"1", true},   {"01", true},  {" 1", true},  {"1.0", true},    {"+1", true},
        {1, true},     {"0", false},  {"2", false},  {"", false},      {"-1", false},
        {"11", false}, {"x1", false}, {"１", false}, {nullptr, false},
    };
    for (const auto& [flag, included] : cases) {
        SCOPED_TRACE(flag.dump());
        nlohmann::json fields = everyFee();
        // The same flag goes to all three keys. Erasing first makes the missing case truly have no
        // key.
        for (const char* key : {"O_ISINCSTAYFEE", "O_ISINCMEALSFEE", "O_ISINCOTHERCOSTS"}) {
            fields.erase(key);
            if (!flag.is_null()) {
                fields[key] = flag;
            }
        }
        const char* mark = included ? "(包含)" : "(不包含)";
        auto rows = filled(kPrice, fields);
        // The flag changes the caption only: the amount shows either way.
        EXPECT_EQ(rows[3], std::make_pair("住宿费" + std::string(mark), std::string("¥13.50")));
        EXPECT_EQ(rows[4], std::make_pair("餐费" + std::string(mark), std::string("¥30.00")));
        EXPECT_EQ(rows[5], std::make_pair("其他费" + std::string(mark), std::string("¥22.50")));
    }
}

TEST_F(FeeCardTest, EachFlagMarksItsOwnFee) {
    // Mixed flags show that each caption follows its own flag, not a shared one.
    auto rows = filled(kPrice, everyFeeWith({{"O_ISINCSTAYFEE", "1"},
                                             {"O_ISINCMEALSFEE", "0"},
                                             {"O_ISINCOTHERCOSTS", "1"}}));
    EXPECT_EQ(rows[3].first, "住宿费(包含)");
    EXPECT_EQ(rows[4].first, "餐费(不包含)");
    EXPECT_EQ(rows[5].first, "其他费(包含)");
}

TEST_F(FeeCardTest, AnOrderWithoutItsFeesShowsEmptyTexts) {
    // With no fields at all, amounts read as the bare prefix, mileage as empty and duration as the
    // suffix alone. The coupon falls back to ¥0.00 and every flag reads not included, with "null"
    // never shown.
    const std::pair<CardMaker, Rows> cases[] = {
        {kBase, {{"基础费", "¥"}, {"超里程费", "¥"}, {"超时费", "¥"}}},
        {kOther,
         {{"路桥费", "¥"}, {"停车费", "¥"}, {"住宿费", "¥"}, {"远途费", "¥"}, {"夜间费", "¥"}}},
        {kRoad, {{"路桥费", "¥"}, {"停车费", "¥"}}},
        {kDiscount, {{"优惠券", "¥0.00"}}},
        {kPrice,
         {{"协议价", "¥"},
          {"预估里程", ""},
          {"预估时长", "小时"},
          {"住宿费(不包含)", "¥"},
          {"餐费(不包含)", "¥"},
          {"其他费(不包含)", "¥"}}},
    };
    for (const auto& [make, rows] : cases) {
        auto shown = filled(make, nlohmann::json::object());
        EXPECT_EQ(shown, rows);
        for (const auto& [title, value] : shown) {
            EXPECT_EQ(value.find("null"), std::string::npos) << title;
        }
    }
}

TEST_F(FeeCardTest, FillingAgainReplacesTheRows) {
    // A second fill must leave the same number of subviews, all parented to the card, with rows
    // equal to a fresh card filled once. Nothing from the first fill survives or is duplicated.
    for (const auto& make : {kBase, kOther, kRoad, kDiscount, kPrice}) {
        auto card = make();
        card->reloadDataText(order(everyFeeWith({{"O_SERVICETYPE", "预约用车"}})));
        std::size_t views = card->subviews().size();
        card->reloadDataText(order({{"O_SERVICETYPE", "随叫随到"}, {"O_ISINCSTAYFEE", "1"}}));
        auto fresh = make();
        fresh->reloadDataText(order({{"O_SERVICETYPE", "随叫随到"}, {"O_ISINCSTAYFEE", "1"}}));
        SCOPED_TRACE(card->className());
        EXPECT_EQ(card->subviews().size(), views);
        EXPECT_EQ(rowsOf(*card), rowsOf(*fresh));
        for (const auto& view : card->subviews()) {
            EXPECT_EQ(view->superview(), card);
        }
    }
}

// The rules between the rows, top to bottom: the card's subviews without text that are not
// rows.
std::vector<std::shared_ptr<ui::View>> rulesOf(const FeeCard& card) {
    std::vector<std::shared_ptr<ui::View>> rules;
    for (const auto& view : card.subviews()) {
        bool isRow = false;
        for (const auto& label : card.titleLabels()) {
            isRow = isRow || label == view;
        }
        for (const auto& label : card.valueLabels()) {
            isRow = isRow || label == view;
        }
        if (!isRow) {
            rules.push_back(view);
        }
    }
    return rules;
}

TEST_F(FeeCardTest, RowsAreOneRowUnitHighWithRulesBetweenThemOnEveryScreen) {
    struct Screen {
        ui::Size size;
        double rowUnit;
        double roadCaptionWidth;
    };
    // Row units are 56.8 and 48 on the 320-wide phones and 27264 over the height on the others.
    // The road card's caption is 70 pt on 320 wide and grows with the width: 70 × 375 / 320, and
    // 70 × 414 / 320 = 90.5625.
    const Screen screens[] = {
        {{320, 480}, 56.8, 70},
        {{320, 568}, 48, 70},
        {{375, 667}, 27264.0 / 667, 70 * 375.0 / 320},
        {{414, 736}, 27264.0 / 736, 90.5625},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.size.height);
        // The old driver is destroyed before the next one is made, so only one holds the
        // platform's state at a time.
        driver.reset();
        driver = std::make_unique<uitest::AppDriver>(screen.size);
        double unit = screen.rowUnit;
        double width = screen.size.width;
        EXPECT_NEAR(FeeCard::rowUnit(), unit, 1e-9);
        struct Layout {
            CardMaker make;
            std::size_t rows;
            double captionWidth;
        };
        const Layout layouts[] = {{kBase, 3, 70},
                                  {kOther, 5, 70},
                                  {kRoad, 2, screen.roadCaptionWidth},
                                  {kPrice, 6, width / 2 - 10}};
        for (const auto& layout : layouts) {
            auto card = layout.make();
            card->reloadDataText(order(everyFee()));
            // The frame is given rowsHeight, rows × unit. Rows are still placed one unit apart
            // plus a 1-pt rule, so row k's top is k × (unit + 1).
            card->setFrame({0, 100, width, card->rowsHeight()});
            card->layoutIfNeeded();
            SCOPED_TRACE(card->className());
            ASSERT_EQ(card->rowCount(), layout.rows);
            EXPECT_NEAR(card->rowsHeight(), unit * static_cast<double>(layout.rows), 1e-9);
            auto rules = rulesOf(*card);
            ASSERT_EQ(rules.size(), layout.rows - 1);
            // Captions start 10 pt in, and values start 10 pt after the caption and stop 10 pt
            // from the right. For the base card on 320 wide that is a value from 90 and 220 wide,
            // and for the fixed price a 150-pt caption and a value from 170, 140 wide.
            double valueLeft = 10 + layout.captionWidth + 10;
            for (std::size_t k = 0; k < layout.rows; ++k) {
                double top = static_cast<double>(k) * (unit + 1);
                expectFrame(*card->titleLabels()[k], {10, top, layout.captionWidth, unit});
                expectFrame(*card->valueLabels()[k],
                            {valueLeft, top, width - 10 - valueLeft, unit});
                if (k + 1 < layout.rows) {
                    // A full-width 1-pt light-grey rule sits under every row but the last.
                    expectFrame(*rules[k], {0, top + unit, width, 1});
                    EXPECT_EQ(rules[k]->backgroundColor(), ui::Color::rgb(240, 240, 240));
                }
            }
        }
        // On 320 wide the coupon's caption is 150 pt from x 10, and its value starts at 170 and is
        // 140 wide, both below the top rule at y 1.
        auto coupon = kDiscount();
        coupon->reloadDataText(order(everyFee()));
        coupon->setFrame({0, 0, width, coupon->rowsHeight()});
        coupon->layoutIfNeeded();
        // Its one rule is on top: it parts the coupon from the card above it.
        auto rules = rulesOf(*coupon);
        ASSERT_EQ(rules.size(), 1U);
        expectFrame(*rules[0], {0, 0, width, 1});
        expectFrame(*coupon->titleLabels()[0], {10, 1, width / 2 - 10, unit});
        expectFrame(*coupon->valueLabels()[0], {width / 2 + 10, 1, width / 2 - 20, unit});
    }
}

}  // namespace
