/*
 * Tests that PersonalFormOpener::formFor maps a home service button to the form of its type and
 * copies the home's places into it. homePlaces supplies a picked place, the device's place and the
 * located city. The one-hour form also takes the city. The own-fleet button yields no form.
 */
#include "booking_personal/PersonalFormOpener.h"

#include <gtest/gtest.h>

#include <memory>

#include "booking_personal/OneHourPersonController.h"
#include "booking_personal/SubscribePersonController.h"
#include "home/ServiceButtons.h"

// The home's service buttons lead to the forms of their types, which start from the home's places.
namespace {

using booking_personal::PersonalFormOpener;
using home::ServiceButtons;

// The picked place and the device's place are kept apart, so each copied field can be told from
// the other.
PersonalFormOpener::Places homePlaces() {
    PersonalFormOpener::Places places;
    places.position.address = "人民广场人民大道120号";
    places.position.yuyuelat = "31.231706";
    places.position.yuyuelng = "121.472644";
    places.position.nowAddress = "上海市黄浦区人民大道200号";
    places.position.latitude = "31.230416";
    places.position.longtitude = "121.473701";
    places.city = "上海市";
    return places;
}

TEST(PersonalFormOpenerTest, TheReservationButtonOpensTheReservationFormAtTheHomesPlaces) {
    auto form = std::dynamic_pointer_cast<booking_personal::SubscribePersonController>(
        PersonalFormOpener::formFor(ServiceButtons::kReservation, homePlaces()));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->address, "人民广场人民大道120号");
    EXPECT_EQ(form->yuyuelat, "31.231706");
    EXPECT_EQ(form->yuyuelng, "121.472644");
    EXPECT_EQ(form->nowAddress, "上海市黄浦区人民大道200号");
    EXPECT_EQ(form->latitude, "31.230416");
    EXPECT_EQ(form->longtitude, "121.473701");
}

TEST(PersonalFormOpenerTest, TheOneHourButtonAlsoHandsTheCityOfThePickedPlace) {
    auto form = std::dynamic_pointer_cast<booking_personal::OneHourPersonController>(
        PersonalFormOpener::formFor(ServiceButtons::kOneHour, homePlaces()));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->city(), "上海市");
    EXPECT_EQ(form->address, "人民广场人民大道120号");
    EXPECT_EQ(form->yuyuelat, "31.231706");
    EXPECT_EQ(form->longtitude, "121.473701");
    // The own-fleet button opens no personal form.
    EXPECT_FALSE(PersonalFormOpener::formFor(ServiceButtons::kOwnFleet, homePlaces()));
}

}  // namespace
