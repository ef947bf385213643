/*
 * Tests Common's colour, MD5, time-text and device-name helpers. The time tests pin the current
 * moment through PinnedNowTest, which builds a date from calendar fields in the device's time zone
 * and installs it as now. KeyWindowTest's TearDown restores the real clock afterwards. The
 * device-name tests capture the log to check that only unknown identifiers are reported.
 */
#include "common/Common.h"

#include <gtest/gtest.h>

#include "CommonTestSupport.h"
#include "foundation/Calendar.h"
#include "foundation/LogCapture.h"

namespace {

using common::Common;

// The present moment pinned to a wall-clock time of the device's time zone.
class PinnedNowTest : public common_test::KeyWindowTest {
  protected:
    // A failing ASSERT_TRUE returns from pinNow only, not from the calling test.
    void pinNow(int year, int month, int day, int hour, int minute) {
        auto date = foundation::Calendar().date({year, month, day, hour, minute, 0, 0});
        ASSERT_TRUE(date);
        foundation::Date::setNowForTesting(*date);
    }
};

TEST(CommonTest, ColourTakesTheLowest24BitsAndTheGivenAlpha) {
    // Bits above the lowest 24 are ignored, so 0xFF35B05A gives the same 53, 176, 90 as 0x35B05A.
    // Alpha is passed through unchanged.
    for (std::uint32_t hex : {0x35B05Au, 0xFF35B05Au}) {
        auto colour = Common::colorWithHex_alpha(hex, 1.0);
        EXPECT_EQ(colour.r255(), 53) << std::hex << hex;
        EXPECT_EQ(colour.g255(), 176) << std::hex << hex;
        EXPECT_EQ(colour.b255(), 90) << std::hex << hex;
        EXPECT_DOUBLE_EQ(colour.alpha, 1.0);
    }
    auto translucent = Common::colorWithHex_alpha(0xB3B3B3, 0.8);
    EXPECT_EQ(translucent.r255(), 179);
    EXPECT_DOUBLE_EQ(translucent.alpha, 0.8);
}

// The digest covers the UTF-8 bytes of the text and is written as 32 lower-case hex digits. Empty
// text has a digest too.
TEST(CommonTest, Md5IsThirtyTwoLowerCaseDigitsOfTheUtf8Bytes) {
    struct Case {
        std::string text;
        std::string digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"企业用户登录", "9306ec6edd99466118a2cbe82c862649"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::md5HexDigest(c.text), c.digest) << c.text;
    }
}

// Before 22:00 the result is one hour later with the minutes kept, so 21:59 gives 22:59. From
// 22:00 on it is 8:00 the next day, rolling over the month end, the year end and 28 February 2016
// into the leap day. Month, day and hour have no leading zeros.
TEST_F(PinnedNowTest, OneHourLaterOrEightNextMorningFromTenAtNight) {
    struct Case {
        int year, month, day, hour, minute;
        std::string expected;
    };
    const Case cases[] = {
        {2015, 6, 5, 9, 7, "2015-6-5 10:07"},   {2015, 6, 5, 9, 5, "2015-6-5 10:05"},
        {2015, 6, 5, 0, 0, "2015-6-5 1:00"},    {2015, 6, 5, 21, 45, "2015-6-5 22:45"},
        {2015, 6, 5, 21, 59, "2015-6-5 22:59"}, {2015, 6, 5, 22, 0, "2015-6-6 8:00"},
        {2015, 6, 5, 22, 10, "2015-6-6 8:00"},  {2015, 6, 30, 23, 30, "2015-7-1 8:00"},
        {2015, 12, 31, 22, 0, "2016-1-1 8:00"}, {2016, 2, 28, 23, 59, "2016-2-29 8:00"},
    };
    for (const auto& c : cases) {
        pinNow(c.year, c.month, c.day, c.hour, c.minute);
        EXPECT_EQ(Common::postOneHourTime(), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
    }
}

// The text has leading zeros and drops seconds. 59 virtual seconds after 09:03:00 it still reads
// 09:03, and one more second gives 09:04.
TEST_F(PinnedNowTest, NowIsWrittenWithLeadingZerosToTheMinute) {
    pinNow(2015, 6, 5, 9, 3);
    EXPECT_EQ(Common::postNowTime(), "2015-06-05 09:03");
    foundation::RunLoop::main().advance(59);
    EXPECT_EQ(Common::postNowTime(), "2015-06-05 09:03");
    foundation::RunLoop::main().advance(1);
    EXPECT_EQ(Common::postNowTime(), "2015-06-05 09:04");
}

// The result is 1, -1 or 0, compared to the minute. Text on either side that cannot be read as a
// date gives 0, the same as equal times. Both zero-padded and unpadded forms are read.
TEST_F(PinnedNowTest, ComparesToTheMinuteAndAnswersZeroForUnreadableTexts) {
    struct Case {
        std::string first;
        std::string second;
        int expected;
    };
    const Case cases[] = {
        {"2015-06-05 10:00", "2015-06-05 09:59", 1},
        {"2015-06-05 09:59", "2015-06-05 10:00", -1},
        {"2015-06-05 09:30", "2015-06-05 09:30", 0},
        {"2016-01-01 00:00", "2015-12-31 23:59", 1},
        // The order forms write their own booking time without leading zeros.
        {"2015-6-6 8:00", "2015-06-05 22:10", 1},
        {"", "2015-06-05 09:30", 0},
        {"tomorrow", "2015-06-05 09:30", 0},
        {"2015-06-05 09:30", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::compareOneDay_withAnotherDay(c.first, c.second), c.expected)
            << "'" << c.first << "' against '" << c.second << "'";
    }
    pinNow(2015, 6, 5, 9, 30);
    // The output of postNowTime reads back as the same minute, and the output of postOneHourTime
    // compares later than now.
    EXPECT_EQ(Common::compareOneDay_withAnotherDay(Common::postNowTime(), "2015-06-05 09:30"), 0);
    EXPECT_EQ(
        Common::compareOneDay_withAnotherDay(Common::postOneHourTime(), Common::postNowTime()), 1);
}

// Each known identifier maps to its name without any log line. Several identifiers share one name,
// such as iPhone3,1 and iPhone3,3.
TEST(CommonTest, DeviceNamesComeFromTheTableFirstRowFirst) {
    struct Case {
        std::string identifier;
        std::string name;
    };
    const Case cases[] = {
        {"iPhone1,1", "iPhone 1G"},   {"iPhone3,1", "iPhone 4"},    {"iPhone3,3", "iPhone 4"},
        {"iPhone4,1", "iPhone 4S"},   {"iPhone5,2", "iPhone 5"},    {"iPhone5,4", "iPhone 5C"},
        {"iPhone6,1", "iPhone 5S"},   {"iPhone6,2", "iPhone 5S"},   {"iPhone7,1", "iPhone 6 Plus"},
        {"iPhone7,2", "iPhone 6"},    {"iPod4,1", "iPod Touch 4G"}, {"iPad1,1", "iPad"},
        {"iPad2,3", "iPad 2 (CDMA)"}, {"iPad2,5", "iPad mini"},     {"i386", "Simulator"},
        {"x86_64", "Simulator"},
    };
    foundation::LogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(Common::deviceString(c.identifier), c.name) << c.identifier;
    }
    EXPECT_FALSE(log.contains("Unknown device type"));
}

// Unknown identifiers, the empty one included, are returned unchanged and logged with the NOTE
// prefix. iPad2,4 counts as unknown even though iPad2,3 and iPad2,5 are known.
TEST(CommonTest, UnknownDeviceIsLoggedAndPassedThrough) {
    for (std::string identifier : {"iPhone8,1", "iPad2,4", "aarch64", ""}) {
        foundation::LogCapture log;
        EXPECT_EQ(Common::deviceString(identifier), identifier);
        EXPECT_TRUE(log.contains("NOTE: Unknown device type: " + identifier)) << identifier;
    }
}

}  // namespace
