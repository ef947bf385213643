/*
 * Checks that DataDetector, built for a set of DataDetectorTypes, finds phone numbers and web
 * addresses in UTF-8 text and gives each one a link. Each DetectionCase's text goes through find,
 * and each result's byte range is cut back out of the text and paired with its url. The pairs are
 * then compared, in order, with the ones the case expects.
 */
#include "web/DataDetector.h"

#include <gtest/gtest.h>

namespace {

using web::DataDetector;
using web::DataDetectorTypes;

struct DetectionCase {
    const char* name;
    std::string text;
    // The kinds of data to look for; the None case expects nothing even in a plain number.
    DataDetectorTypes types;
    // The texts found and where each leads, in order.
    std::vector<std::pair<std::string, std::string>> found;

    // Lets gtest name a failing case by its name instead of dumping the struct's bytes.
    friend void PrintTo(const DetectionCase& c, std::ostream* out) { *out << c.name; }
};

class DataDetectorTest : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(DataDetectorTest, FindsWhatAPersonWouldTap) {
    const DetectionCase& c = GetParam();
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& f : DataDetector(c.types).find(c.text)) {
        // begin and end are byte offsets with end exclusive. In "客服电话：400-820-0000" the four
        // characters and the full-width colon take 3 bytes each, so the number runs from byte 15
        // to byte 27.
        found.emplace_back(c.text.substr(f.begin, f.end - f.begin), f.url);
    }
    // Compares texts, targets and order together, so an extra, missing or reordered find fails
    // alike.
    EXPECT_EQ(found, c.found);
}

const auto kAll = DataDetectorTypes::All;

// Phone targets drop the separators: "400-820-0000" becomes "tel:4008200000". The last argument
// names each generated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataDetectorTest,
    ::testing::Values(
        DetectionCase{"ServiceNumberInChineseText",
                      "客服电话：400-820-0000，全天服务",
                      kAll,
                      {{"400-820-0000", "tel:4008200000"}}},
        DetectionCase{"MobileAndAreaCodeNumbers",
                      "手机13812345678或021-62345678",
                      kAll,
                      {{"13812345678", "tel:13812345678"}, {"021-62345678", "tel:02162345678"}}},
        DetectionCase{"DigitsInsideLongerNumbersAreNoNumber", "订单号2024400820000017", kAll, {}},
        DetectionCase{"PricesAreNoNumber", "起步价12.00元，里程费2.40元/公里", kAll, {}},
        DetectionCase{"WebAddressEndsAtChineseText",
                      "详见http://127.0.0.1:8093/a?b=1说明",
                      kAll,
                      {{"http://127.0.0.1:8093/a?b=1", "http://127.0.0.1:8093/a?b=1"}}},
        DetectionCase{"DigitsInAnAddressBelongToIt",
                      "https://x.cn/4008200000",
                      kAll,
                      {{"https://x.cn/4008200000", "https://x.cn/4008200000"}}},
        DetectionCase{"OnlyTheTypesAskedFor",
                      "http://x.cn 400-820-0000",
                      DataDetectorTypes::PhoneNumber,
                      {{"400-820-0000", "tel:4008200000"}}},
        DetectionCase{"NothingWhenNoneAsked", "400-820-0000", DataDetectorTypes::None, {}},
        DetectionCase{"BrokenUtf8AroundANumber",
                      "\xff\xfe 400-820-0000 \xe4",
                      kAll,
                      {{"400-820-0000", "tel:4008200000"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
