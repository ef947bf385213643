/*
 * Exercises the personal user's information screen through the shared fixture. Each test opens the
 * screen from the menu with a scripted profile answer, drives taps through the harness driver, and
 * checks the recorded requests, the window's controllers and the delegate's session. Most tests
 * take `sentSoFar()` before an action, so that only the requests sent after it are inspected.
 */
#include <gtest/gtest.h>

#include "PersonInfoTest.h"

// The personal information screen: the photo, the password change, signing out and back.
namespace {

using namespace account_test;

TEST_F(PersonInfoControllerTest, ThePhotoAddressIsEscapedBeforeItIsLoaded) {
    open(R"({"PU_PHOTO": "UploadFile/头像 1.jpg"})");
    // The expected address is the service base URL joined with the photo path, with its non-ASCII
    // characters and its space percent-encoded. The picture request must go to exactly that
    // address.
    const std::string escaped = net::ZOTAHttp::baseURL() + "UploadFile/%E5%A4%B4%E5%83%8F%201.jpg";
    EXPECT_EQ(screen->imageString, escaped);
    const auto& requests = harness.transport().requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [&](const auto& request) { return request.url() == escaped; }));

    // A reload without a photo keeps the address; one with an empty path shows the placeholder
    // without asking the service's base address for a picture.
    save(kSaved, R"({"PU_PHOTO": null})");
    // A null PU_PHOTO in the reloaded profile leaves the earlier address in place rather than
    // clearing it.
    EXPECT_EQ(screen->imageString, escaped);
    // Only the requests sent after this mark are checked below.
    std::size_t before = sentSoFar();
    save(kSaved, R"({"PU_PHOTO": ""})");
    EXPECT_EQ(screen->imageString, "");
    EXPECT_EQ(screen->headImg->image()->name(), "icon_boy");
    for (std::size_t i = before; i < sentSoFar(); ++i) {
        // An empty path joined to the base would give the bare base URL, so no request may go
        // there.
        EXPECT_NE(requestAt(i)->url(), net::ZOTAHttp::baseURL());
    }
}

TEST_F(PersonInfoControllerTest, OnlyTheRectangleOpensThePasswordChangeAfterTheGuard) {
    open(kFullProfile);
    std::size_t before = sentSoFar();
    // Tapping the label's text sends nothing and leaves the screen on top. Only the view with id
    // "rectangle" reacts.
    ASSERT_TRUE(harness.driver().tapText("修改密码"));
    EXPECT_EQ(sentSoFar(), before);
    EXPECT_EQ(harness.driver().topScreen(), screen);

    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("rectangle")));
    ASSERT_GT(sentSoFar(), before);
    // The first request after the tap is the guard, sent under the key "lrid" with the session's
    // lrId of 77 from SetUp. The change screen is pushed after it.
    EXPECT_EQ(requestAt(before)->path, kGuardPath);
    EXPECT_EQ(requestAt(before)->parameters, (http::Parameters{{"lrid", "77"}}));
    auto change =
        std::dynamic_pointer_cast<account::ChangeViewController>(harness.driver().topScreen());
    ASSERT_TRUE(change);
    // Opened from here, changePasswordType is true. The enterprise screen's password row opens the
    // same screen with it false.
    EXPECT_TRUE(change->changePasswordType);
    // The change screen is pushed, with animation, onto the information screen's own navigation
    // controller, which then holds two controllers.
    EXPECT_EQ(screen->navigationController()->viewControllers().size(), 2u);
    EXPECT_TRUE(screen->navigationController()->lastTransitionAnimated());
}

TEST_F(PersonInfoControllerTest, ASignOutReturnsToANewRegisteredLoginScreen) {
    open(kFullProfile);
    // The old login screen is kept so the test can show that sign-out registers a different one.
    auto oldLogin = harness.delegate()->loginview;
    harness.answer(kSignOutPath, R"({"Code": 1, "Message": "退出成功"})");
    ASSERT_TRUE(harness.driver().tapText("退出登录"));

    // The sign-out request uses the key "lrId", whereas the guard request sends "lrid".
    EXPECT_EQ(harness.lastParameters(kSignOutPath), (http::Parameters{{"lrId", "77"}}));
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    auto root = std::dynamic_pointer_cast<ui::NavigationController>(harness.driver().windowRoot());
    ASSERT_TRUE(root);
    auto login =
        std::dynamic_pointer_cast<account::LoginViewController>(root->viewControllers().front());
    ASSERT_TRUE(login);
    EXPECT_EQ(harness.delegate()->loginview, login);
    EXPECT_NE(login, oldLogin);
    // Nothing of the session is cleared on the way.
    ASSERT_TRUE(harness.delegate()->userPersonModel);
    EXPECT_EQ(harness.delegate()->userPersonModel->lrId, "77");
}

TEST_F(PersonInfoControllerTest, ARefusedOrFailedSignOutLeavesTheScreenAsItWas) {
    open(kFullProfile);
    struct Case {
        std::function<void()> script;
        std::vector<std::string> toasts;
        std::optional<std::string> alert;
    };
    // There are two cases. An answer with Code 0 shows its message as a toast and no alert. A lost
    // connection shows the failure alert with the error's description and no toast.
    const Case cases[] = {
        {[&] { harness.answer(kSignOutPath, R"({"Code": 0, "Message": "登录记录不存在"})"); },
         {"登录记录不存在"},
         std::nullopt},
        {[&] { failNext(kSignOutPath, http::ErrorCode::ConnectionLost); },
         {},
         http::Error(http::ErrorCode::ConnectionLost).description()},
    };
    for (const auto& c : cases) {
        c.script();
        ASSERT_TRUE(harness.driver().tapText("退出登录"));
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        if (c.alert) {
            expectFailureAlert(*c.alert);
        }
        EXPECT_EQ(harness.driver().toasts(), c.toasts);  // with the alert gone
        // In both cases the window still holds the container, with the information screen as its
        // content, and the name loaded from kFullProfile is still shown.
        EXPECT_EQ(harness.driver().windowRoot(), container);
        EXPECT_EQ(contentRoot(), screen);
        EXPECT_EQ(screen->name->text(), "陈静");
        // The clock is advanced before the next case, so the toast from the first case is gone
        // when the second case expects none.
        harness.driver().advance(3.5);
    }
}

TEST_F(PersonInfoControllerTest, TheAvatarUploadsThePickedPhotoForThePersonalUser) {
    open(kFullProfile);
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("headImg")));
    ASSERT_TRUE(screen->avatarEditor()->photoSheet());
    ASSERT_TRUE(harness.driver().pressAlertButton("从手机选择"));
    auto picker = screen->avatarEditor()->picker();
    ASSERT_TRUE(picker);

    harness.answer(kUploadPath, R"({"Code": 1, "Message": "头像上传成功"})");
    // The picked image is 8 by 8 pixels at four bytes per pixel, every byte 120.
    picker->pickImage(ui::Image::withPixels(std::vector<std::uint8_t>(8 * 8 * 4, 120), 8, 8));
    harness.driver().settle();
    auto uploads = harness.transport().requestsTo(kUploadPath);
    ASSERT_EQ(uploads.size(), 1u);
    // The single upload carries non-empty FileData and the user's PU_ID of 31 from SetUp.
    EXPECT_FALSE(uploads[0].parameter("FileData").value_or("").empty());
    EXPECT_EQ(uploads[0].parameter("PU_ID"), "31");
}

TEST_F(PersonInfoControllerTest, BackReturnsToTheHomeStack) {
    open(kFullProfile);
    // Going back shows the home controller as the container's content, with the side menu hidden.
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(container->contentViewController(), home);
    EXPECT_FALSE(container->isMenuVisible());
}

}  // namespace
