// Common addresses and frequent contacts of both editions: lists, saves (the personal address
// save on the enterprise path), deletes, and the refusals that leave the tables unchanged.

#include <string>

#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

// Wraps the list endpoints of both families and keeps one valid enterprise address that single
// tests spoil one field at a time through with().
class AddressContactTest : public ServiceFixture {
  protected:
    // The defaults ask for customer 1 in city 1, the pair that owns the two seeded rows; this list
    // comes wrapped in an object under aaData.
    nlohmann::json enterpriseAddresses(const std::string& customer = "1",
                                       const std::string& city = "1") {
        return get("Order/GetAddressList", {{"cId", customer}, {"CtId", city}}).json;
    }
    // Answers a bare JSON array, unlike the enterprise list.
    nlohmann::json personalAddresses() {
        return get("PersonalOrder/GetAddressList", {{"puid", "1"}}).json;
    }
    // family is the path prefix with its trailing slash, such as "Order/" or "PersonalOrder/", and
    // key is that family's owner parameter; the owner is always "1".
    nlohmann::json contacts(const std::string& family, const std::string& key) {
        return get(family + "GetFrequentContactsAll", {{key, "1"}}).json;
    }

    // Params for a save that succeeds; coordinates are decimal text, and the order of the brace
    // list does not matter since Params is a std::multimap.
    static httplib::Params enterpriseAddress() {
        return {{"C_ID", "1"},
                {"CT_ID", "1"},
                {"OUA_BOOKINGADDRESS", "外滩外滩源中山东一路33号"},
                {"OUA_BOOKINGLONG", "121.490317"},
                {"OUA_BOOKINGLAT", "31.241701"}};
    }
    // Takes params by value so the caller's set stays as it was; the erase is needed because
    // Params is a multimap, where emplace alone would add a second value for the key instead of
    // replacing it.
    static httplib::Params with(httplib::Params params, const std::string& key,
                                const std::string& value) {
        params.erase(key);
        params.emplace(key, value);
        return params;
    }
};

TEST_F(AddressContactTest, EnterpriseAddressesAreListedUnderAaDataWithoutACity) {
    nlohmann::json answer = enterpriseAddresses();
    ASSERT_EQ(answer["aaData"].size(), 2U);
    // Coordinates come back as strings while OUA_ID and CT_ID are numbers; the whole object is
    // compared, so any extra key fails the check.
    EXPECT_EQ(answer["aaData"][0],
              (nlohmann::json{{"OUA_ID", 1},
                              {"OUA_BOOKINGADDRESS", "上海市黄浦区人民大道200号"},
                              {"OUA_BOOKINGLAT", "31.230416"},
                              {"OUA_BOOKINGLONG", "121.473701"},
                              {"CT_ID", 1}}));
    // A picked common address hands back the city of a "city" key only when there is one.
    EXPECT_FALSE(answer["aaData"][1].contains("city"));
    // The list is the customer's addresses in the asked city.
    EXPECT_TRUE(enterpriseAddresses("1", "2")["aaData"].empty());
    EXPECT_TRUE(enterpriseAddresses("2", "1")["aaData"].empty());
}

TEST_F(AddressContactTest, ASavedEnterpriseAddressIsListedLastAndADeleteRemovesIt) {
    nlohmann::json saved = post("Order/AddOftenuseAddress", enterpriseAddress()).json;
    EXPECT_EQ(saved["Code"], 1) << saved.dump();

    nlohmann::json rows = enterpriseAddresses()["aaData"];
    ASSERT_EQ(rows.size(), 3U);
    // The new row gets id 3, after the two seeded ids, and its coordinates come back as the same
    // text that was sent.
    EXPECT_EQ(rows[2]["OUA_ID"], 3);
    EXPECT_EQ(rows[2]["OUA_BOOKINGADDRESS"], "外滩外滩源中山东一路33号");
    EXPECT_EQ(rows[2]["OUA_BOOKINGLAT"], "31.241701");
    EXPECT_EQ(rows[2]["OUA_BOOKINGLONG"], "121.490317");

    // A successful delete answers Code 2, not 1 as a save does, and takes its id under lower-case
    // oua_id.
    nlohmann::json deleted = get("Order/DeleteAddress", {{"oua_id", "1"}}).json;
    EXPECT_EQ(deleted["Code"], 2);
    EXPECT_EQ(deleted["Message"], "删除成功");
    rows = enterpriseAddresses()["aaData"];
    ASSERT_EQ(rows.size(), 2U);
    // With id 1 gone, seeded row 2 comes first and the saved row follows it.
    EXPECT_EQ(rows[0]["OUA_ID"], 2);
    // A second delete of the same id finds nothing.
    nlohmann::json again = get("Order/DeleteAddress", {{"oua_id", "1"}}).json;
    EXPECT_EQ(again["Code"], 0);
    EXPECT_EQ(again["Message"], "数据不存在");
}

// A save on the enterprise path carrying PU_ID and ON_PLATFORM 2 instead of C_ID and CT_ID is
// stored as a personal address, with OUA_DETAILEDADDRESS kept.
TEST_F(AddressContactTest, ThePersonalAddressSaveOnTheEnterprisePathGoesToThePersonalList) {
    nlohmann::json saved =
        post("Order/AddOftenuseAddress", {{"PU_ID", "1"},
                                          {"OUA_BOOKINGADDRESS", "静安寺南京西路1686号"},
                                          {"OUA_BOOKINGLONG", "121.445000"},
                                          {"OUA_BOOKINGLAT", "31.223000"},
                                          {"OUA_DETAILEDADDRESS", "南京西路1686号"},
                                          {"ON_PLATFORM", "2"}})
            .json;
    EXPECT_EQ(saved["Code"], 1) << saved.dump();

    nlohmann::json rows = personalAddresses();
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 2U);
    // The seeded personal address stays first and the new one is appended.
    EXPECT_EQ(rows[0]["OUA_DETAILEDADDRESS"], "南京西路1266号");
    EXPECT_EQ(rows[1]["OUA_BOOKINGADDRESS"], "静安寺南京西路1686号");
    EXPECT_EQ(rows[1]["OUA_DETAILEDADDRESS"], "南京西路1686号");
    // Nothing reached the enterprise addresses.
    EXPECT_EQ(enterpriseAddresses()["aaData"].size(), 2U);

    // Personal deletes also answer Code 2, after which the list is back to its single seeded row.
    EXPECT_EQ(get("PersonalOrder/DeleteAddress", {{"oua_id", "2"}}).json["Code"], 2);
    EXPECT_EQ(personalAddresses().size(), 1U);
}

TEST_F(AddressContactTest, RefusedAddressSavesStoreNothing) {
    // Each pair replaces one field of the valid address: an unknown or empty customer, an unknown
    // or "(null)" city, a latitude beyond 90, a comma as decimal separator, exponent notation and
    // a blank address.
    const std::pair<const char*, const char*> spoiled[] = {
        {"C_ID", "99"},
        {"C_ID", ""},
        {"CT_ID", "9"},
        {"CT_ID", "(null)"},
        {"OUA_BOOKINGLAT", "91"},
        {"OUA_BOOKINGLONG", "121,49"},
        {"OUA_BOOKINGLAT", "1e2"},
        {"OUA_BOOKINGADDRESS", "  "},
    };
    for (const auto& [key, value] : spoiled) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        nlohmann::json answer =
            post("Order/AddOftenuseAddress", with(enterpriseAddress(), key, value)).json;
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_FALSE(answer["Message"].get<std::string>().empty());
    }
    // A missing latitude is refused just like a malformed one.
    httplib::Params withoutLatitude = enterpriseAddress();
    withoutLatitude.erase("OUA_BOOKINGLAT");
    EXPECT_EQ(post("Order/AddOftenuseAddress", withoutLatitude).json["Code"], 0);
    // A personal save must say it comes from the personal platform.
    EXPECT_EQ(post("Order/AddOftenuseAddress", {{"PU_ID", "1"},
                                                {"OUA_BOOKINGADDRESS", "a"},
                                                {"OUA_BOOKINGLONG", "121.4"},
                                                {"OUA_BOOKINGLAT", "31.2"},
                                                {"OUA_DETAILEDADDRESS", "a"},
                                                {"ON_PLATFORM", "1"}})
                  .json["Code"],
              0);
    // Both lists keep their seeded sizes, so no refused save wrote a row to either table.
    EXPECT_EQ(enterpriseAddresses()["aaData"].size(), 2U);
    EXPECT_EQ(personalAddresses().size(), 1U);
}

TEST_F(AddressContactTest, ListsOfUnknownOrMalformedOwnersAreRefused) {
    // Each path is paired with the params it is called with; an empty Params leaves the owner or
    // id out entirely.
    const std::pair<const char*, httplib::Params> requests[] = {
        {"Order/GetAddressList", {{"cId", "99"}, {"CtId", "1"}}},
        {"Order/GetAddressList", {{"cId", "1"}, {"CtId", ""}}},
        {"PersonalOrder/GetAddressList", {{"puid", "x"}}},
        {"Order/GetFrequentContactsAll", {{"cId", "99"}}},
        {"PersonalOrder/GetFrequentContactsAll", {}},
        {"Order/DeleteAddress", {{"oua_id", "one"}}},
        {"Order/DeleteFrequent", {{"fc_id", "99"}}},
        {"PersonalOrder/DeleteFrequent", {}},
    };
    for (const auto& [path, params] : requests) {
        SCOPED_TRACE(path);
        nlohmann::json answer = get(path, params).json;
        // Checked as an object first because the contact lists answer a bare array on success, yet
        // a refusal must carry Code and Message.
        ASSERT_TRUE(answer.is_object()) << answer.dump();
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_FALSE(answer["Message"].get<std::string>().empty());
    }
}

TEST_F(AddressContactTest, ContactsAreBareArraysWithTheirTypes) {
    nlohmann::json enterprise = contacts("Order/", "cId");
    ASSERT_EQ(enterprise.size(), 3U);
    // FC_TYPE is a number in the answer; the third seeded enterprise contact has type 2.
    EXPECT_EQ(
        enterprise[2],
        (nlohmann::json{
            {"FC_ID", 3}, {"FC_USERNAME", "孙强"}, {"FC_PHONE", "13811110003"}, {"FC_TYPE", 2}}));
    nlohmann::json personal = contacts("PersonalOrder/", "puid");
    ASSERT_EQ(personal.size(), 1U);
    EXPECT_EQ(personal[0]["FC_USERNAME"], "陈明");
    // One screen writes the family with a lower-case first letter.
    EXPECT_EQ(contacts("personalOrder/", "puid"), personal);
}

TEST_F(AddressContactTest, AddedContactsAreListedLastAndDeletesRemoveThem) {
    // ownerKey names the owner for the add and listKey for the list, which differ between the
    // families; before is the seeded count of that family.
    struct Case {
        const char* family;
        const char* ownerKey;
        const char* listKey;
        const char* type;
        std::size_t before;
    };
    const Case cases[] = {
        {"Order/", "C_ID", "cId", "2", 3},
        {"PersonalOrder/", "PU_ID", "puid", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::string family = c.family;
        nlohmann::json added = post(family + "AddFrequentContacts", {{c.ownerKey, "1"},
                                                                     {"FC_TYPE", c.type},
                                                                     {"FC_USERNAME", "郭静"},
                                                                     {"FC_PHONE", "13833330001"}})
                                   .json;
        EXPECT_EQ(added["Code"], 1) << added.dump();
        nlohmann::json rows = contacts(family, c.listKey);
        ASSERT_EQ(rows.size(), c.before + 1);
        EXPECT_EQ(rows.back()["FC_USERNAME"], "郭静");
        // The type is sent as text but listed as a number, hence the stoi.
        EXPECT_EQ(rows.back()["FC_TYPE"], std::stoi(c.type));

        // dump() of the numeric FC_ID gives its decimal text for fc_id; this holds only while
        // FC_ID is a JSON number, since a string would dump with quotes.
        std::string id = rows.back()["FC_ID"].dump();
        EXPECT_EQ(get(family + "DeleteFrequent", {{"fc_id", id}}).json["Code"], 2);
        EXPECT_EQ(contacts(family, c.listKey).size(), c.before);
        // Deleting the same id again answers Code 0.
        EXPECT_EQ(get(family + "DeleteFrequent", {{"fc_id", id}}).json["Code"], 0);
    }
}

TEST_F(AddressContactTest, RefusedContactsStoreNothing) {
    const httplib::Params good = {
        {"C_ID", "1"}, {"FC_TYPE", "1"}, {"FC_USERNAME", "郭静"}, {"FC_PHONE", "13833330001"}};
    // One field spoiled per case: an unknown owner, type 3 or empty, a blank name, and a phone of
    // letters or of only ten digits.
    const std::pair<const char*, const char*> spoiled[] = {
        {"C_ID", "99"},
        {"FC_TYPE", "3"},
        {"FC_TYPE", ""},
        {"FC_USERNAME", " "},
        {"FC_PHONE", "abcdefghijk"},
        {"FC_PHONE", "1383333000"},
    };
    for (const auto& [key, value] : spoiled) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        EXPECT_EQ(post("Order/AddFrequentContacts", with(good, key, value)).json["Code"], 0);
    }
    // A personal contact is always a rider.
    EXPECT_EQ(post("PersonalOrder/AddFrequentContacts", {{"PU_ID", "1"},
                                                         {"FC_TYPE", "2"},
                                                         {"FC_USERNAME", "郭静"},
                                                         {"FC_PHONE", "13833330001"}})
                  .json["Code"],
              0);
    // Both families keep their seeded counts, so no refused add stored a row.
    EXPECT_EQ(contacts("Order/", "cId").size(), 3U);
    EXPECT_EQ(contacts("PersonalOrder/", "puid").size(), 1U);
}

}  // namespace
}  // namespace servicetest
