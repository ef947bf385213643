/*
 * Checks the device and network helpers on a machine that is not a phone. Phone-only facts answer
 * empty or null, interface addresses come back as dotted IPv4 text, and the screen-height flag
 * follows the key window's height. The interface tests skip themselves depending on whether the
 * named interface exists, using if_nametoindex, which returns 0 for an unknown name.
 */
#include <gtest/gtest.h>
#include <net/if.h>

#include "CommonTestSupport.h"
#include "common/CommonFunc.h"
#include "common/NetworkInterfaces.h"
#include "foundation/Device.h"

namespace {

using common::CommonFunc;

TEST(CommonFuncDeviceTest, PhoneOnlyFactsAnswerTheirEmptyValues) {
    EXPECT_FALSE(CommonFunc::isIPAD());
    EXPECT_EQ(CommonFunc::iOSVersionString(), "");
    EXPECT_EQ(CommonFunc::iOSVersion(), 0);
    EXPECT_EQ(CommonFunc::deviceModel(), "");
    EXPECT_EQ(CommonFunc::deviceID(), "");
    EXPECT_EQ(CommonFunc::getNetworkCarrier(), "::");
    EXPECT_EQ(CommonFunc::getSSID(), std::nullopt);
    EXPECT_EQ(CommonFunc::fetchSSIDInfo(), std::nullopt);
    EXPECT_EQ(CommonFunc::getDeviceHardwareName(), foundation::Device::machineIdentifier());
}

TEST(CommonFuncDeviceTest, InterfaceAddressesAreDottedIpv4) {
    if (if_nametoindex("lo") == 0) {
        GTEST_SKIP() << "no loopback interface here";
    }
    EXPECT_EQ(common::NetworkInterfaces::ipv4Address("lo"), "127.0.0.1");
    EXPECT_EQ(common::NetworkInterfaces::ipv4Address("no-such-if"), std::nullopt);
}

TEST(CommonFuncDeviceTest, AddressOfAMissingEn0IsError) {
    if (if_nametoindex("en0") != 0) {
        GTEST_SKIP() << "this machine has an en0";
    }
    // With no en0 interface the helper answers the text "error" instead of an address.
    EXPECT_EQ(CommonFunc::getIPAddress(), "error");
}

class ScreenHeightTest : public common_test::KeyWindowTest {};

TEST_F(ScreenHeightTest, OneUnlessTheWindowIs568PointsHigh) {
    // Answers 0 with the fixture's window; a window 480 points high gives 1, and so does having no
    // window at all after the reset.
    EXPECT_EQ(CommonFunc::getScreenHeight(), 0);
    window->setFrame({0, 0, 320, 480});
    EXPECT_EQ(CommonFunc::getScreenHeight(), 1);
    ui::Application::shared().reset();
    EXPECT_EQ(CommonFunc::getScreenHeight(), 1);
}

}  // namespace
