/*
 * Tests how one coupon row fills its five labels from a coupon mapped from JSON: a price with a
 * currency sign, a type name with a state suffix, a scope, a condition and a validity range. The
 * cases cover numbers and strings, known and unknown states, absent and null fields, and one cell
 * reused for a second coupon.
 */
#include "wallet/CouponsViewCell.h"

#include <gtest/gtest.h>

#include <string>

#include "models/Mapper.h"

namespace {

using wallet::CouponsViewCell;

models::CounctModel coupon(const std::string& json) {
    // The JSON is parsed and mapped with Mapper, so numbers and strings in a field both go through
    // the model's conversion.
    return models::Mapper::object<models::CounctModel>(nlohmann::json::parse(json));
}

// The defaulted operator== lets a whole row compare in one EXPECT_EQ.
struct Shown {
    std::string price, type, scope, condition, validity;
    bool operator==(const Shown&) const = default;
};

Shown shownBy(const CouponsViewCell& cell) {
    return {cell.priceLabel->text(), cell.coupnsType->text(), cell.coupnsState->text(),
            cell.coupnsentation->text(), cell.timeLabel->text()};
}

// gtest finds PrintTo by argument lookup, so a failing comparison prints the five texts separated
// by " | ".
void PrintTo(const Shown& shown, std::ostream* os) {
    *os << shown.price << " | " << shown.type << " | " << shown.scope << " | " << shown.condition
        << " | " << shown.validity;
}

TEST(CouponsViewCellTest, EachLineIsTheServersTextInItsFormat) {
    struct Case {
        const char* json;
        Shown shown;
    };
    // States appear both as numbers and as strings. A missing face value still shows the currency
    // sign, and absent scope or dates leave the fixed words with empty gaps.
    const Case cases[] = {
        {R"({"PVD_FACEVALUE": 20, "PVD_STATE": 2, "PV_PRESENTATION": "新用户专享券",
             "PV_INSTRUCTIONS": "个人用户", "PV_THECONDITIONS": "满50元可用",
             "PVD_EFFECTIVESTARTINGTIME": "2025-01-01 00:00:00", "PVD_ENDTIME": "2030-12-31"})",
         {"¥20", "新用户专享券(未使用)", "限个人用户使用", "满50元可用",
          "有效期:2025-01-01 00:00:00至2030-12-31"}},
        {R"({"PVD_FACEVALUE": "12.50", "PVD_STATE": "3", "PV_PRESENTATION": "接送机优惠券"})",
         {"¥12.50", "接送机优惠券(已使用)", "限使用", "", "有效期:至"}},
        {R"({"PVD_STATE": "4", "PV_PRESENTATION": "周末出行券"})",
         {"¥", "周末出行券(已过期)", "限使用", "", "有效期:至"}},
        // A state the row does not know shows the type's name alone; absent fields show nothing.
        {R"({"PVD_STATE": "9", "PV_PRESENTATION": "周末出行券"})",
         {"¥", "周末出行券", "限使用", "", "有效期:至"}},
        {R"({"PVD_STATE": null})", {"¥", "", "限使用", "", "有效期:至"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto cell = CouponsViewCell::create();
        // Each case uses a new cell, so no earlier coupon can show through.
        cell->setAllLableTestwith(coupon(c.json));
        EXPECT_EQ(shownBy(*cell), c.shown);
    }
}

TEST(CouponsViewCellTest, AReusedRowShowsNothingOfItsPreviousCoupon) {
    auto cell = CouponsViewCell::create();
    cell->setAllLableTestwith(coupon(R"({"PVD_FACEVALUE": 30, "PVD_STATE": 3,
        "PV_PRESENTATION": "接送机优惠券", "PV_INSTRUCTIONS": "接机、送机订单",
        "PV_THECONDITIONS": "满100元可用", "PVD_EFFECTIVESTARTINGTIME": "2025-01-01",
        "PVD_ENDTIME": "2030-12-31"})"));
    // The second coupon sets none of the first one's other fields, so every label must be reset
    // rather than left from before.
    cell->setAllLableTestwith(coupon(R"({"PVD_STATE": 7, "PV_PRESENTATION": "周末出行券"})"));
    EXPECT_EQ(shownBy(*cell), (Shown{"¥", "周末出行券", "限使用", "", "有效期:至"}));
}

}  // namespace
