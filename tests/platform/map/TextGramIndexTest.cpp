#include "map/TextGramIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mapkit::TextGramIndex;

class TextGramIndexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Entry 0 and 1 are named, entry 2 has a name and a pinyin, entry 3 an address too.
        index.add(0, "上海浦东国际机场");
        index.add(1, "人民广场");
        index.add(2, "浦东大道");
        index.add(2, "pudongdadao");
        index.add(3, "东方明珠");
        index.add(3, "世纪大道1号");
    }

    std::vector<std::uint32_t> chinese(const std::string& keyword) const {
        return index.candidates(keyword, false);
    }
    std::vector<std::uint32_t> latin(const std::string& keyword) const {
        return index.candidates(keyword, true);
    }

    TextGramIndex index;
};

TEST_F(TextGramIndexTest, AChineseKeywordFindsTheEntriesHoldingEachOfItsCharacters) {
    using List = std::vector<std::uint32_t>;
    // Every entry that could match is among the candidates, in entry order, whether the keyword
    // is a substring, its characters only in order, or in the address.
    EXPECT_EQ(chinese("浦东"), (List{0, 2}));
    EXPECT_EQ(chinese("浦东机场"), (List{0}));
    EXPECT_EQ(chinese("大道"), (List{2, 3}));
    EXPECT_EQ(chinese("1号"), (List{3}));
    EXPECT_EQ(chinese("东"), (List{0, 2, 3}));
    // A character no entry holds rules everything out.
    EXPECT_TRUE(chinese("浦东站").empty());
    EXPECT_TRUE(chinese("北").empty());
}

TEST_F(TextGramIndexTest, ALatinKeywordNeedsEachPairOfItsLettersInOneText) {
    using List = std::vector<std::uint32_t>;
    EXPECT_EQ(latin("pudong"), (List{2}));
    EXPECT_EQ(latin("gd"), (List{2})) << "a pair across two syllables";
    EXPECT_EQ(latin("p"), (List{2}));
    EXPECT_TRUE(latin("pq").empty());
    EXPECT_TRUE(latin("ap").empty()) << "no text holds the pair, though both letters occur";
}

}  // namespace
