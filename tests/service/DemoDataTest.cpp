// Loading the demo data: the shipped file, and clear errors for files the service cannot use.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "service/DemoData.h"
#include "service/Md5.h"

namespace {

using service::DemoData;
using ::testing::HasSubstr;

// A document that prepare accepts: the app version, one customer and one personal user, each with
// a plain "password". Every other table is left out.
nlohmann::json minimalDocument() {
    return {
        {"appVersion", {{"latest", "1.0"}, {"minimum", "0.9"}, {"url", "u"}}},
        {"customers", {{{"C_ID", 1}, {"C_MOBILE", "13800000001"}, {"password", "123456"}}}},
        {"personalUsers", {{{"PU_ID", 1}, {"PU_PHONE", "13900000001"}, {"password", "abcdef"}}}},
    };
}

TEST(DemoDataTest, TheShippedFileLoadsWithPasswordsKeptAsDigests) {
    nlohmann::json data = DemoData::load(ONDREL_SERVICE_DEMO_DATA);
    ASSERT_FALSE(data["customers"].empty());
    for (const auto& customer : data["customers"]) {
        // The plain "password" field is removed and replaced by C_PASSWORD holding a hex MD5
        // digest.
        EXPECT_FALSE(customer.contains("password"));
        EXPECT_TRUE(service::Md5::isHexDigest(customer["C_PASSWORD"].get<std::string>()));
    }
    EXPECT_EQ(data["personalUsers"][0]["PU_PASSWORD"], service::Md5::hex("123456"));
}

TEST(DemoDataTest, TablesThatTheFileLeavesOutStartEmpty) {
    nlohmann::json data = DemoData::prepare(minimalDocument());
    // A table left out of the document becomes an empty array, not a missing key.
    EXPECT_EQ(data["coupons"], nlohmann::json::array());
    EXPECT_EQ(data["customers"][0]["C_PASSWORD"], service::Md5::hex("123456"));
    EXPECT_EQ(data["personalUsers"][0]["PU_PASSWORD"], service::Md5::hex("abcdef"));
}

TEST(DemoDataTest, DocumentsTheServiceCannotUseAreExplained) {
    struct Case {
        const char* pointer;  // where the minimal document is spoiled
        nlohmann::json value;
        const char* explanation;
    };
    // Each case spoils one spot. The faults are a wrong type, a row that is not an object, a text
    // id, a numeric phone, a null password, three faults in the app version, an order lacking
    // C_ID, and two personal orders sharing O_ID 5001. The explanation only has to appear as a
    // substring of the error.
    const Case cases[] = {
        {"/coupons", "none", "\"coupons\" must be an array"},
        {"/cities", {1, 2}, "every row of \"cities\" must be an object"},
        {"/customers/0/C_ID", "1", "lacks the integer \"C_ID\""},
        {"/personalUsers/0/PU_PHONE", 13900000001LL, "lacks the text \"PU_PHONE\""},
        {"/customers/0/password", nullptr, "lacks the text \"password\""},
        {"/appVersion/url", nullptr, "\"appVersion\""},
        {"/appVersion/minimum", "0.x", "\"appVersion\""},
        {"/appVersion", "1.0", "\"appVersion\""},
        {"/orders", {{{"O_ID", 1001}}}, "\"C_ID\""},
        {"/personalOrders",
         {{{"O_ID", 5001}, {"PU_ID", 1}}, {{"O_ID", 5001}, {"PU_ID", 2}}},
         "used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json document = minimalDocument();
        // The non-const json_pointer subscript creates keys that are missing, so "/coupons" and
        // "/cities" get added even though the document lacks them.
        document[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            DemoData::prepare(document);
            // ADD_FAILURE records the failure without leaving the loop, so every case still runs.
            // It is reached only when prepare throws nothing.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.explanation));
        }
    }
}

TEST(DemoDataTest, FilesThatCannotBeReadAreExplained) {
    std::string garbled = ::testing::TempDir() + "garbled-demo-data.json";
    // The temporary stream flushes and closes at the end of the statement, so the truncated JSON
    // is on disk before load reads it.
    std::ofstream(garbled) << "{ \"customers\": [";
    struct Case {
        std::string path;
        const char* explanation;
    };
    // TempDir itself is a directory, so the third case asks load to read a path that is not a
    // file. It only requires "demo data" in the message.
    const Case cases[] = {
        {::testing::TempDir() + "no-such-demo-data.json", "cannot read"},
        {garbled, "is not valid JSON"},
        {::testing::TempDir(), "demo data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            DemoData::load(c.path);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.explanation));
        }
    }
}

}  // namespace
