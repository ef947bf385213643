/*
 * Checks the parameter dictionaries that Trip and TripEstimate build: the exact order of their
 * keys, and the values and JSON kinds they carry. Each test passes the same TripKeys, then walks
 * the result with keysOf and compares the whole sequence. Order cases put a head that varies with
 * cityFirst and beforeCity in front of the fixed kTripKeys tail. Estimate cases put an optional
 * own key at one of three places in an otherwise fixed list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "booking/Trip.h"
#include "booking/TripEstimate.h"

// The trip's order and estimate keys, as either edition names them.
namespace {

using booking::Trip;
using booking::TripEstimate;
using booking::TripKeys;

// The prefix "X_" starts every name in kTripKeys, and "SECONDS" is the duration key the estimate
// puts second. The user key "uid" appears in none of the expected key lists below.
constexpr TripKeys kKeys{.prefix = "X_", .duration = "SECONDS", .user = "uid"};

// Keys come out in whatever order items() walks them, and the tests compare that sequence whole,
// so a right set of keys in the wrong order still fails.
std::vector<std::string> keysOf(const net::Parameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters.items()) {
        keys.push_back(key);
    }
    return keys;
}

// These fourteen keys follow the head in every order case. The place and booking pairs list LONG
// before LAT, while the order pair lists LAT before LONG.
const std::vector<std::string> kTripKeys{
    "X_NAME",       "X_PHONE",        "X_SERVICETYPE", "X_BOOKEDTIME",     "X_PLACEADDRESS",
    "X_PLACELONG",  "X_PLACELAT",     "X_FROM",        "X_BOOKINGADDRESS", "X_BOOKINGLONG",
    "X_BOOKINGLAT", "X_ORDERADDRESS", "X_ORDERLAT",    "X_ORDERLONG"};

// The head is taken by value and the tail is appended to it, so after({"VL_ID", "CT_ID"}) yields
// 16 keys with the level first.
std::vector<std::string> after(std::vector<std::string> head) {
    head.insert(head.end(), kTripKeys.begin(), kTripKeys.end());
    return head;
}

// By default the level key VL_ID comes before the city key CT_ID, and cityFirst swaps them.
// Entries of beforeCity go between level and city in the order they were given.
TEST(TripTest, TheOrderHeadsTheEditionsKeysWithTheLevelAndTheCity) {
    struct Case {
        const char* trip;
        bool cityFirst;
        net::Parameters beforeCity;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"plain", false, net::Parameters::object(), after({"VL_ID", "CT_ID"})},
        {"city first", true, net::Parameters::object(), after({"CT_ID", "VL_ID"})},
        {"vehicle and driver",
         false,
         {{"V_ID", "102"}, {"D_ID", "21"}},
         after({"VL_ID", "V_ID", "D_ID", "CT_ID"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trip);
        Trip trip;
        trip.cityFirst = c.cityFirst;
        trip.beforeCity = c.beforeCity;
        EXPECT_EQ(keysOf(trip.order(kKeys)), c.keys);
    }
}

// Only a few fields are set. Every key is still present, and X_FROM comes out as "2" although
// nothing set it.
TEST(TripTest, TheOrderCarriesTheValuesWithTheirKinds) {
    Trip trip;
    trip.levelId = "3";
    trip.cityId = "1";
    trip.serviceType = 4;
    trip.pickUpAddress = "上海虹桥国际机场";
    trip.pickUpLatitude = "31.197900";
    trip.destinationLongitude = "121.472644";

    auto order = trip.order(kKeys);

    EXPECT_EQ(order["VL_ID"], "3");
    EXPECT_EQ(order["CT_ID"], "1");
    // This is compared through dump(), so the integer 4 has to stay a JSON number; a string "4"
    // would dump with quotes and fail.
    EXPECT_EQ(order["X_SERVICETYPE"].dump(), "4");
    EXPECT_EQ(order["X_FROM"], "2");
    EXPECT_EQ(order["X_BOOKINGADDRESS"], "上海虹桥国际机场");
    EXPECT_EQ(order["X_BOOKINGLAT"], "31.197900");
    EXPECT_EQ(order["X_ORDERLONG"], "121.472644");
    // An absent value goes as an empty text, never as null.
    EXPECT_EQ(order["X_NAME"], "");
}

// The expected list is VL_ID, SECONDS, CT_ID, then D_ID for the distance, then six X_ keys. The
// own key goes in after CT_ID, after D_ID or at the very end, according to its Place.
TEST(TripTest, TheEstimatePutsAnEditionsOwnKeyWhereItsFormsHaveAlwaysPutIt) {
    using Place = TripEstimate::OwnKey::Place;
    const std::vector<std::string> head{"VL_ID", "SECONDS", "CT_ID"};
    const std::vector<std::string> tail{"X_BOOKEDTIME", "X_BOOKINGLAT", "X_BOOKINGLONG",
                                        "X_ORDERLAT",   "X_ORDERLONG",  "X_SERVICETYPE"};
    // For example, keys({"B_ID"}, {}, {}) gives VL_ID, SECONDS, CT_ID, B_ID, D_ID and the six tail
    // keys, which is 11 keys in all.
    auto keys = [&](std::vector<std::string> afterCity, std::vector<std::string> afterDistance,
                    std::vector<std::string> last) {
        std::vector<std::string> all = head;
        all.insert(all.end(), afterCity.begin(), afterCity.end());
        all.push_back("D_ID");
        all.insert(all.end(), afterDistance.begin(), afterDistance.end());
        all.insert(all.end(), tail.begin(), tail.end());
        all.insert(all.end(), last.begin(), last.end());
        return all;
    };
    struct Case {
        const char* place;
        std::optional<TripEstimate::OwnKey> ownKey;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"none", std::nullopt, keys({}, {}, {})},
        {"after the city", TripEstimate::OwnKey{"B_ID", "7", Place::AfterCity},
         keys({"B_ID"}, {}, {})},
        {"after the distance", TripEstimate::OwnKey{"B_ID", "7", Place::AfterDistance},
         keys({}, {"B_ID"}, {})},
        {"last", TripEstimate::OwnKey{"B_ID", "7", Place::Last}, keys({}, {}, {"B_ID"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        TripEstimate estimate;
        estimate.ownKey = c.ownKey;
        // The numbers go out as texts: the distance 18000 as "18000" under D_ID, and the duration
        // 2400 as "2400" under SECONDS.
        auto parameters = estimate.parameters(kKeys, {.distance = 18000, .duration = 2400});
        EXPECT_EQ(keysOf(parameters), c.keys);
        EXPECT_EQ(parameters["SECONDS"], "2400");
        EXPECT_EQ(parameters["D_ID"], "18000");
        // B_ID and its value "7" are checked only in the cases that set an own key.
        if (c.ownKey) {
            EXPECT_EQ(parameters["B_ID"], "7");
        }
    }
}

}  // namespace
