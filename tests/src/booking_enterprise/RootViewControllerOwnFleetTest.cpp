/*
 * Checks that the home's own-fleet button pushes the vehicle list with an animation, handing it
 * the located city, the pick-up address and the device's place and coordinates.
 */
#include <gtest/gtest.h>

#include "RootViewControllerTest.h"
#include "booking_enterprise/OwnCarViewController.h"
#include "foundation/Text.h"

// The home's own-fleet button.
namespace enterprise_test {
namespace {

TEST_F(RootViewControllerTest, TheOwnFleetButtonOpensTheVehicleListWithTheHomesPlaces) {
    // Two types are enough to put the own-fleet button, value 3, on the grid.
    answerTypes(R"([{"Text":"随叫随到","Value":"1"},{"Text":"自有车辆","Value":"3"}])");
    scriptGeocodes({place(kDeviceAddress), place("上海市黄浦区人民大道201号")});
    start();
    letDeviceFix();
    // The device fix's answer is delivered first and then the map centre's, so the list can
    // receive both addresses.
    deliverGeocode(0);
    deliverGeocode(1);

    ASSERT_TRUE(harness.driver().tapText("自有车辆"));
    auto list = std::dynamic_pointer_cast<booking_enterprise::OwnCarViewController>(
        harness.driver().topScreen());
    ASSERT_TRUE(list);
    EXPECT_TRUE(stack->lastTransitionAnimated());
    EXPECT_EQ(list->City_Name, "上海市");
    EXPECT_EQ(list->address, "上海市黄浦区人民大道201号");
    EXPECT_EQ(list->nowAddress, kDeviceAddress);
    EXPECT_EQ(list->latitude, foundation::Text::fixed(kDevice.latitude));
    EXPECT_EQ(list->longtitude, foundation::Text::fixed(kDevice.longitude));
    // The pick-up coordinates come from the home's jingdu and weidu, fixed to text in the same way
    // as the device's.
    EXPECT_EQ(list->yuyuelat, foundation::Text::fixed(home->jingdu()));
    EXPECT_EQ(list->yuyuelng, foundation::Text::fixed(home->weidu()));
}

}  // namespace
}  // namespace enterprise_test
