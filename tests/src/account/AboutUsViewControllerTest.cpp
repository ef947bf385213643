/*
 * Tests the about screen opened from the side menu. It shows its title and the short version
 * string, centred under a logo sized from the screen width, and sends no requests. Back makes the
 * home stack the content again. Each test sets the screen size and the version first, and only
 * then builds the side-menu session, so both values are in place before the screen opens.
 */
#include "account/AboutUsViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SideMenuTest.h"
#include "app/HomeNavigation.h"
#include "ui/Application.h"
#include "ui/NavigationItem.h"

namespace {

// The about screen opened from a side menu on a phone of the given width, with the given
// version in the application's information.
class AboutUsViewControllerTest : public account_test::SideMenuTest {
  protected:
    // The base setup runs from openOn instead, after the screen size and version are set.
    void SetUp() override {}

    void openOn(double screenWidth, const std::string& version) {
        ui::Application::shared().setMainScreenSize({screenWidth, 667});
        ui::Application::shared().setShortVersionString(version);
        SideMenuTest::SetUp();
        start(ui::ViewController::create(), ui::ViewController::create());
        openMenu();
        about = account::AboutUsViewController::create();
        app::HomeNavigation::openFromMenu(*menu, about);
        harness.driver().settle();
    }

    std::shared_ptr<ui::View> logo() {
        return harness.driver().find(uitest::Selector::byText("Ondrel"));
    }

    std::shared_ptr<account::AboutUsViewController> about;
};

TEST_F(AboutUsViewControllerTest, ShowsTheTitleAndTheShortVersion) {
    openOn(320, "2.1");
    EXPECT_EQ(contentRoot(), about);
    EXPECT_EQ(about->navigationItem()->title(), "关于我们");
    auto version = harness.driver().find(uitest::Selector::byText("版本v2.1"));
    ASSERT_TRUE(version);
    // 160 is half of the 320-point width, so the version text sits centred.
    EXPECT_DOUBLE_EQ(version->frame().midX(), 160);
    EXPECT_TRUE(logo());
    // It asks the service nothing.
    std::size_t before = sentSoFar();
    harness.driver().advance(1);
    EXPECT_EQ(sentSoFar(), before);
}

TEST_F(AboutUsViewControllerTest, TheLogoGrowsWithTheScreenAndStaysCentred) {
    openOn(375, "3.0.2");
    auto shown = logo();
    ASSERT_TRUE(shown);
    // On a 375-point screen the logo is 93.75 square, which is 375 / 4, and its centre 187.5 is
    // the middle of the screen.
    EXPECT_DOUBLE_EQ(shown->frame().width(), 93.75);
    EXPECT_DOUBLE_EQ(shown->frame().height(), 93.75);
    EXPECT_DOUBLE_EQ(shown->frame().midX(), 187.5);
    EXPECT_TRUE(harness.driver().isTextVisible("版本v3.0.2"));
}

TEST_F(AboutUsViewControllerTest, BackMakesTheHomeStackTheContentAgain) {
    openOn(320, "2.1");
    ASSERT_NE(container->contentViewController(), home);
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(container->contentViewController(), home);
    EXPECT_FALSE(about->isViewOnWindow());
    EXPECT_EQ(harness.driver().windowRoot(), container);
}

}  // namespace
