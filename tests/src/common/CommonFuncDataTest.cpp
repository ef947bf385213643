/*
 * Covers CommonFunc's date, timestamp, JSON, user-default and Documents-path helpers. wallClock
 * builds each expected date from calendar fields with foundation::Calendar, so the dates never
 * come from formatted text. The last two tests hold a common_test::TemporaryHome whose path
 * contains the Documents folder that the path helpers must resolve into.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CommonTestSupport.h"
#include "common/CommonFunc.h"
#include "foundation/Calendar.h"
#include "foundation/UserDefaults.h"

namespace {

using common::CommonFunc;
using nlohmann::json;

// Seconds and the final field are fixed at 0, so only whole minutes are built.
foundation::Date wallClock(int year, int month, int day, int hour, int minute) {
    return foundation::Calendar().date({year, month, day, hour, minute, 0, 0}).value();
}

TEST(CommonFuncDataTest, DatesReadAndWriteWithTheGivenPatterns) {
    auto date = wallClock(2015, 6, 5, 9, 30);
    EXPECT_EQ(CommonFunc::dateStringToDate_Format("2015-06-05 09:30", "yyyy-MM-dd HH:mm"), date);
    // Text that does not match the pattern gives nullopt rather than a partial date.
    EXPECT_EQ(CommonFunc::dateStringToDate_Format("06/05", "yyyy-MM-dd HH:mm"), std::nullopt);
    EXPECT_EQ(CommonFunc::dateToDateString_Format(date, "yyyy年M月d日 HH:mm"),
              "2015年6月5日 09:30");
    EXPECT_EQ(CommonFunc::dateStringToDateString_FromFormat_ToFormat("2015-06-05", "yyyy-MM-dd",
                                                                     "dd/MM/yyyy"),
              "05/06/2015");
    EXPECT_EQ(
        CommonFunc::dateStringToDateString_FromFormat_ToFormat("soon", "yyyy-MM-dd", "dd/MM/yyyy"),
        std::nullopt);
}

TEST(CommonFuncDataTest, TimestampsAreMillisecondsAsNumbersOrTexts) {
    // Milliseconds since 1970 plus 15.5 seconds; the format has no fraction, so 09:30 plus 15.5 s
    // prints as 09:30:15.
    double milliseconds = wallClock(2015, 6, 5, 9, 30).secondsSince1970() * 1000 + 15500;
    const std::string format = "yyyy-MM-dd HH:mm:ss";
    EXPECT_EQ(CommonFunc::dateStringWithTimestamp_Format(milliseconds, format),
              "2015-06-05 09:30:15");
    auto text = std::to_string(static_cast<long long>(milliseconds));
    EXPECT_EQ(CommonFunc::dateStringWithTimestamp_Format(text, format), "2015-06-05 09:30:15");
    // Trailing non-digits after the number are ignored when the text is read.
    EXPECT_EQ(CommonFunc::dateStringWithTimestamp_Format(text + "abc", format),
              "2015-06-05 09:30:15");
}

TEST(CommonFuncDataTest, JsonTextOfDictionariesAndArraysOnly) {
    json dictionary = {{"O_ID", 12}, {"name", "王"}, {"list", {1, 2}}};
    // nlohmann::json objects keep their keys sorted, so the text lists O_ID, list and name in that
    // order whatever order they were given in.
    EXPECT_EQ(CommonFunc::jsonStringWithDictionary(dictionary),
              R"({"O_ID":12,"list":[1,2],"name":"王"})");
    EXPECT_EQ(CommonFunc::jsonStringWithArray(json::array({1, "a", nullptr})), R"([1,"a",null])");
    // A value of the wrong container kind gives nullopt rather than text.
    EXPECT_EQ(CommonFunc::jsonStringWithDictionary(json::array()), std::nullopt);
    EXPECT_EQ(CommonFunc::jsonStringWithArray(json::object()), std::nullopt);
    // A string holding a byte that is not valid UTF-8 cannot be serialised by nlohmann::json, so
    // the helper answers nullopt.
    EXPECT_EQ(CommonFunc::jsonStringWithDictionary({{"bad", "\xFF"}}), std::nullopt);
}

TEST(CommonFuncDataTest, JsonContainersFromText) {
    EXPECT_EQ(CommonFunc::dictionaryWithJsonString(R"({"Code":1,"aaData":[]})"),
              (json{{"Code", 1}, {"aaData", json::array()}}));
    EXPECT_EQ(CommonFunc::arrayWithJsonString(R"([{"Value":"8"}])"),
              json::array({{{"Value", "8"}}}));
    EXPECT_EQ(CommonFunc::dictionaryWithJsonString("[1]"), std::nullopt);
    EXPECT_EQ(CommonFunc::arrayWithJsonString("{}"), std::nullopt);
    // Text that is not JSON at all gives nullopt, and so does empty text.
    EXPECT_EQ(CommonFunc::dictionaryWithJsonString("OK"), std::nullopt);
    EXPECT_EQ(CommonFunc::arrayWithJsonString(""), std::nullopt);
    // Text nested far beyond any real value is no JSON to use: its values would overflow the
    // stack when copied or printed.
    EXPECT_EQ(CommonFunc::arrayWithJsonString(std::string(50000, '[') + std::string(50000, ']')),
              std::nullopt);
}

TEST(CommonFuncDataTest, UserDefaultsAreWrittenToDiskAtOnce) {
    common_test::TemporaryHome home;
    CommonFunc::setUserDefaultWithKey_value("location_City", "北京市");
    EXPECT_EQ(CommonFunc::getUserDefaultWithKey("location_City"), "北京市");
    auto file = foundation::UserDefaults::standard().file();
    // A fresh UserDefaults over the same file sees the value, so the write reached disk before the
    // setter returned.
    EXPECT_EQ(foundation::UserDefaults(file).text("location_City"), "北京市");

    // Setting nullopt leaves the stored value in place; only removeUserDefaultWithKey deletes it.
    CommonFunc::setUserDefaultWithKey_value("location_City", std::nullopt);
    EXPECT_EQ(CommonFunc::getUserDefaultWithKey("location_City"), "北京市");

    CommonFunc::removeUserDefaultWithKey("location_City");
    EXPECT_EQ(CommonFunc::getUserDefaultWithKey("location_City"), std::nullopt);
    EXPECT_FALSE(foundation::UserDefaults(file).hasKey("location_City"));
}

TEST(CommonFuncDataTest, DocumentsFolderPathsStayInsideIt) {
    common_test::TemporaryHome home;
    auto documents = home.path() / "Documents";
    EXPECT_EQ(CommonFunc::getFullfilePathInDocument("a.txt"), (documents / "a.txt").string());
    // The leading slash is stripped, so an absolute-looking name still lands under Documents.
    EXPECT_EQ(CommonFunc::getFullfilePathInDocument("/etc/passwd"),
              (documents / "etc/passwd").string());
    // An empty name yields the Documents folder itself.
    EXPECT_EQ(CommonFunc::getFullfilePathInDocument(""), documents.string());

    EXPECT_FALSE(CommonFunc::isFileExistsInDocument("a.txt"));
    std::ofstream(documents / "a.txt") << "x";
    EXPECT_TRUE(CommonFunc::isFileExistsInDocument("a.txt"));

    auto url = CommonFunc::getFullfileURLInDocument("my file 中.txt");
    EXPECT_TRUE(url.starts_with("file:///")) << url;
    // Each space is percent-encoded as %20, and the non-ASCII character as three percent-encoded
    // bytes.
    EXPECT_TRUE(url.ends_with("/Documents/my%20file%20%E4%B8%AD.txt")) << url;
}

}  // namespace
