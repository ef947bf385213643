#include "orders/DispatchTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using orders::DispatchTexts;

TEST(DispatchTextsTest, PlatesAreMaskedByCharactersWhateverTheirLength) {
    struct Case {
        std::string plate;
        std::string shown;
    };
    const Case cases[] = {
        {"AB12345", "AB***45"},
        {"ABCDE", "AB***"},
        // Multi-byte characters count one each, so nothing is cut inside a character.
        {"沪A·D1234", "沪A***234"},
        {"京A12345", "京A***45"},
        // Shorter plates keep what there is of the first two characters.
        {"AB1", "AB***"},
        {"沪", "沪***"},
        {"", "***"},
        // A character outside the basic plane is two units and is never split.
        {"😀B12345", "😀***345"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DispatchTexts::maskedPlate(c.plate), c.shown) << c.plate;
    }
}

TEST(DispatchTextsTest, DriverIsCalledByTheFirstCharacterOfTheName) {
    EXPECT_EQ(DispatchTexts::driverCalled("王建国"), "王师傅");
    EXPECT_EQ(DispatchTexts::driverCalled("Li Wei"), "L师傅");
    EXPECT_EQ(DispatchTexts::driverCalled(""), "");
}

TEST(DispatchTextsTest, FeesReadTheLeadingNumberWithTwoDecimals) {
    struct Case {
        std::optional<std::string> value;
        std::string shown;
    };
    const Case cases[] = {
        {"35.5", "35.50"}, {"12", "12.00"},        {"7.5元", "7.50"},
        {"abc", "0.00"},   {std::nullopt, "0.00"}, {"", "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DispatchTexts::twoDecimals(c.value), c.shown) << c.value.value_or("(absent)");
    }
}

TEST(DispatchTextsTest, RouteFooterTruncatesKilometresAndMinutes) {
    EXPECT_EQ(DispatchTexts::routeFooter("12999", "3599"),
              "本次行程预计12公里,59分钟（理想时间）到达目的地");
    EXPECT_EQ(DispatchTexts::routeFooter("999", "59"),
              "本次行程预计0公里,0分钟（理想时间）到达目的地");
    EXPECT_EQ(DispatchTexts::routeFooter(std::nullopt, "x"),
              "本次行程预计0公里,0分钟（理想时间）到达目的地");
}

}  // namespace
