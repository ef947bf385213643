/*
 * Checks DateFormatter's formatting and parsing against one fixed instant, shown in several
 * locales and time zones. Each formatter is built from a pattern, a locale and a zone, and an
 * empty locale or zone is accepted. An empty zone falls back to the process default held by
 * TimeZones, which one test pins and then releases. Parsing answers an optional Date: out-of-range
 * fields carry over, but leftover or missing text yields nothing.
 */
#include "foundation/DateFormatter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/LogCapture.h"
#include "foundation/TimeZones.h"

namespace {

using foundation::Date;
using foundation::DateFormatter;
using foundation::LogCapture;
using foundation::TimeZones;

constexpr double halfPastElevenInShanghai = 1435678200;  // 2015-06-30 23:30 +08:00, a Tuesday

TEST(DateFormatter, FormatsInTheGivenLocaleAndZone) {
    struct Case {
        std::string pattern;
        std::string locale;
        std::string zone;
        std::string expected;
    };
    // The same instant is 15:30 in UTC, 11:30 in New York (four hours behind UTC in June) and
    // 00:30 on 1 July in Tokyo, which is why the Tokyo case lands on the next day.
    const std::vector<Case> cases = {
        {"yyyy-MM-dd HH:mm", "en_US", "Asia/Shanghai", "2015-06-30 23:30"},
        {"yyyy年M月d日 EEEE", "zh_CN", "Asia/Shanghai", "2015年6月30日 星期二"},
        {"EEE, d MMM yyyy h:mm a", "en_US", "America/New_York", "Tue, 30 Jun 2015 11:30 AM"},
        {"MM-dd HH:mm", "", "UTC", "06-30 15:30"},
        {"yyyy-MM-dd'T'HH:mm:ss", "", "Asia/Tokyo", "2015-07-01T00:30:00"},
    };
    for (const auto& c : cases) {
        DateFormatter formatter(c.pattern, c.locale, c.zone);
        EXPECT_EQ(formatter.format(Date(halfPastElevenInShanghai)), c.expected) << c.pattern;
    }
}

TEST(DateFormatter, ParsesLenientlyButOnlyWholeTexts) {
    DateFormatter formatter("yyyy-MM-dd HH:mm", "en_US", "Asia/Shanghai");
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    // 1435708800 is the fixed instant plus 8.5 hours (30600 seconds), which is 08:00 on 1 July in
    // Shanghai; 23:90 becomes 00:30 on 1 July, one hour after 23:30.
    const std::vector<Case> cases = {
        {"2015-06-30 23:30", halfPastElevenInShanghai},
        {"2015-7-1 8:00", 1435708800},                          // fewer digits, as the app writes
        {"2015-06-31 08:00", 1435708800},                       // 31 June carries into July
        {"2015-06-30 23:90", halfPastElevenInShanghai + 3600},  // minutes carry into the hour
        {"2015-06-30 23:30 and more", std::nullopt},
        {"2015-06-30", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<Date> parsed = formatter.parse(c.text);
        // An assertion rather than an expectation, so a mismatch stops the test before the
        // optional is dereferenced while it is empty.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->secondsSince1970(), *c.expected) << c.text;
        }
    }
}

TEST(DateFormatter, FormattedTextsParseBackInEveryLocale) {
    for (const std::string locale : {"en_US", "zh_CN", ""}) {
        DateFormatter formatter("yyyy年MM月dd日 EEEE HH:mm:ss", locale, "Asia/Shanghai");
        // The extra 59 seconds give the ss field a nonzero value to carry through the round trip.
        const Date date(halfPastElevenInShanghai + 59);
        EXPECT_EQ(formatter.parse(formatter.format(date)), date) << locale;
    }
}

TEST(DateFormatter, EmptyZoneMeansTheDefaultZone) {
    TimeZones::setDefaultForTesting("Asia/Shanghai");
    EXPECT_EQ(TimeZones::defaultIdentifier(), "Asia/Shanghai");
    EXPECT_EQ(DateFormatter("HH:mm").format(Date(halfPastElevenInShanghai)), "23:30");
    TimeZones::setDefaultForTesting("America/New_York");
    EXPECT_EQ(DateFormatter("HH:mm").format(Date(halfPastElevenInShanghai)), "11:30");
    // Releasing the pinned zone must still leave some non-empty default in place.
    TimeZones::setDefaultForTesting("");
    EXPECT_NE(TimeZones::defaultIdentifier(), "");
}

TEST(DateFormatter, UnknownZoneIsLoggedAndTakenAsUtc) {
    LogCapture log;
    DateFormatter formatter("HH:mm", "en_US", "Mars/Olympus_Mons");
    EXPECT_TRUE(log.contains("Mars/Olympus_Mons"));
    EXPECT_EQ(formatter.format(Date(halfPastElevenInShanghai)), "15:30");
}

}  // namespace
