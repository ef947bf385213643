/*
 * Checks the dictionaries that EnterpriseOrderDictionary builds for enterprise forms: the key
 * order from common, ownFleet and airport against the lists in OrderKeys.h, and the JSON kind of
 * each value. fields() gives every case the same minimal input, varying only the service type
 * taken from a ServiceCodes. The second test checks that O_SERVICETYPE keeps whatever kind the
 * form's codes give it, while fixed values go as texts.
 */
#include "booking_enterprise/EnterpriseOrderDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderKeys.h"
#include "booking/ServiceCodes.h"

// The order dictionary of each kind of enterprise form: its keys in order and their kinds.
namespace {

using booking::ServiceCodes;
using booking_enterprise::EnterpriseOrderDictionary;
using booking_enterprise::EnterpriseOrderFields;
using booking_enterprise_test::keysOf;

// Only the level, city, service type and approver name are set; every other field keeps its
// default. serviceType comes from codes.order, so that value's kind, number or text, reaches
// O_SERVICETYPE.
EnterpriseOrderFields fields(const booking::ServiceCodes& codes) {
    EnterpriseOrderFields f;
    f.trip.levelId = "3";
    f.trip.cityId = "1";
    f.trip.serviceType = codes.order;
    f.approverName = "审批人";
    return f;
}

TEST(OrderDictionaryTest, EachVariantHasItsKeysInOrder) {
    auto common = EnterpriseOrderDictionary::common(fields(booking::ServiceCodes::onCall()));
    EXPECT_EQ(keysOf(common), booking_enterprise_test::kOrderKeys);

    // The vehicle "101" and driver "21" add V_ID and D_ID straight after the level key.
    auto fleet =
        EnterpriseOrderDictionary::ownFleet(fields(booking::ServiceCodes::onCall()), "101", "21");
    EXPECT_EQ(keysOf(fleet), booking_enterprise_test::orderKeysWithAfterLevel({"V_ID", "D_ID"}));

    // For a pick-up, the flight number, landing date and TSH_ID follow all of the common keys.
    auto pickUp = EnterpriseOrderDictionary::airport(fields(booking::ServiceCodes::airport(false)),
                                                     false, "MU5101", "2026-12-13 10:00", "1");
    EXPECT_EQ(keysOf(pickUp), booking_enterprise_test::orderKeysFollowedBy(
                                  {"O_FLIGHTNUMBER", "O_LANDINGDATE", "TSH_ID"}));
    auto dropOff = EnterpriseOrderDictionary::airport(fields(booking::ServiceCodes::airport(true)),
                                                      true, "MU5101", "2026-12-13 10:00", "1");
    // For a drop-off, position 22 holds O_DEPARTUREDATE, and O_SERVICETYPE is the number 5, as in
    // the drop-off row of the table below.
    EXPECT_EQ(keysOf(dropOff).at(22), "O_DEPARTUREDATE");
    EXPECT_EQ(dropOff["O_SERVICETYPE"], 5);
}

TEST(OrderDictionaryTest, TheServiceTypeKeepsTheKindOfEachFormAndFixedValuesAreTexts) {
    struct Case {
        const char* form;
        booking::ServiceCodes codes;
        nlohmann::json levelList;
        nlohmann::json order;
        const char* handedOn;
    };
    // levelList and order mix numbers and texts from form to form, while handedOn is a text in
    // every row.
    const Case cases[] = {
        {"on-call", booking::ServiceCodes::onCall(), 1, "1", "1"},
        {"reservation", booking::ServiceCodes::reservation(), "2", "2", "2"},
        {"airport drop-off", booking::ServiceCodes::airport(true), "4", 5, "5"},
        {"station pick-up", booking::ServiceCodes::station(false), "6", 6, "6"},
        {"one hour", booking::ServiceCodes::oneHour(), 8, 8, "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(c.codes.levelList, c.levelList);
        EXPECT_EQ(c.codes.handedOn, c.handedOn);
        auto dictionary = EnterpriseOrderDictionary::common(fields(c.codes));
        // dump() tells 5 from "5", which == between two JSON values would also do; going through
        // dump() makes the kind plain in a failure message.
        EXPECT_EQ(dictionary["O_SERVICETYPE"].dump(), c.order.dump());  // the kind counts too
        EXPECT_EQ(dictionary["O_FROM"], "2");
        EXPECT_EQ(dictionary["O_WHETHERDESIGDRIVER"], "2");
        EXPECT_EQ(dictionary["O_CHECKER"], "审批人");
        // With no approver phone given, the value is an empty text.
        EXPECT_EQ(dictionary["O_CHECKERPHONE"], "");
    }
}

}  // namespace
