/*
 * Tests the enterprise information screen. The screen asks for the customer profile of the
 * delegate's user, then builds a table of rows, an avatar and a logout button; when loading fails,
 * only the bar remains. The fixture puts a user with C_ID 7 on the delegate, starts the session
 * with plain home and menu controllers, and opens the screen from the menu as the container's
 * content. `rows` reads each cell's title, detail text and disclosure mark. `pictureRequests`
 * keeps only the recorded requests whose path starts with "UploadFile/". The tests cover row
 * building with null, missing and numeric values, photo escaping, load failures, row selection,
 * logout with held delivery, and the avatar upload.
 */
#include "account/PersonInfoViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SideMenuTest.h"
#include "account/ChangeViewController.h"
#include "account/LoginViewController.h"
#include "app/HomeNavigation.h"
#include "foundation/LogCapture.h"
#include "support/DiskFaults.h"
#include "ui/ImagePickerController.h"
#include "ui/TableViewCell.h"
#include "webimage/WebImage.h"

namespace {

using account::PersonInfoViewController;

// kProfilePath is the profile request, answered per test. kLogoutPath is the logout request, which
// the logout test holds and delivers on demand.
constexpr const char* kProfilePath = "Customer/UserInfo";
constexpr const char* kLogoutPath = "Driver/Logout";
constexpr const char* kFullProfile = R"({"C_NAME": "张伟", "C_MOBILE": "13800000001",
    "C_EMAIL": "zhangwei@example.com", "B_SHORTNAME": "安达科技", "BD_NAME": "行政部",
    "C_PHOTO": "UploadFile/HeadImg/c7-1.jpg"})";

// What a row shows.
struct RowText {
    std::string title;
    std::string value;
    bool disclosure;
    bool operator==(const RowText&) const = default;
};

// Lets gtest print a RowText in failure messages. A row with a disclosure mark is printed with a
// trailing ">".
void PrintTo(const RowText& row, std::ostream* os) {
    *os << "{" << row.title << ", " << row.value << (row.disclosure ? ", >" : "") << "}";
}

// The enterprise session with a plain home and menu; the information screen is opened from the
// menu as the container's content, as the side menu opens it.
class PersonInfoViewControllerTest : public account_test::SideMenuTest {
  protected:
    void SetUp() override {
        SideMenuTest::SetUp();
        webimage::WebImage::clearCache();
        auto user = std::make_shared<models::User>();
        user->C_ID = 7;
        harness.delegate()->user = user;
        // Home and menu are plain controllers, so the information screen is the only source of
        // service requests.
        start(ui::ViewController::create(), ui::ViewController::create());
    }
    void TearDown() override { webimage::WebImage::clearCache(); }

    void open() {
        screen = PersonInfoViewController::create();
        app::HomeNavigation::openFromMenu(*menu, screen);
        harness.driver().settle();
    }

    std::vector<RowText> rows() {
        std::vector<RowText> shown;
        auto table = screen->persontbview();
        // A missing table, as after a failed load, gives an empty list. Reading also stops at the
        // first cell that cannot be read as a TableViewCell.
        if (!table) {
            return shown;
        }
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto cell = cellAt<ui::TableViewCell>(*table, 0, row);
            if (!cell) {
                return shown;
            }
            shown.push_back(
                {cell->textLabel()->text(), cell->detailTextLabel()->text(),
                 cell->accessoryType() == ui::TableViewCellAccessoryType::DisclosureIndicator});
        }
        return shown;
    }

    // The addresses of the pictures asked for, in order.
    std::vector<std::string> pictureRequests() {
        std::vector<std::string> urls;
        for (const auto& request : harness.transport().requests()) {
            // An rfind at position 0 only matches at the start, so this works as a prefix test.
            if (request.path.rfind("UploadFile/", 0) == 0) {
                urls.push_back(request.url());
            }
        }
        return urls;
    }

    std::shared_ptr<PersonInfoViewController> screen;
};

TEST_F(PersonInfoViewControllerTest, TheProfileBuildsTheAvatarTheRowsAndTheLogoutButton) {
    harness.answer(kProfilePath, kFullProfile);
    open();

    // The profile request sends the user's C_ID of 7 as text under "cId".
    EXPECT_EQ(harness.lastParameters(kProfilePath), (http::Parameters{{"cId", "7"}}));
    EXPECT_EQ(contentRoot(), screen);
    // There are six rows in a fixed order. Only the last one, the password row, has a disclosure
    // mark, and it has no value.
    EXPECT_EQ(rows(), (std::vector<RowText>{{"姓名", "张伟", false},
                                            {"企业", "安达科技", false},
                                            {"部门", "行政部", false},
                                            {"电话", "13800000001", false},
                                            {"E_mail", "zhangwei@example.com", false},
                                            {"修改密码", "", true}}));
    ASSERT_TRUE(screen->headImg());
    EXPECT_TRUE(harness.driver().isTextVisible("退出登录"));
    EXPECT_TRUE(harness.driver().isTextVisible("个人信息"));
    // C_PHOTO holds the full address, base URL plus path, and exactly one picture request goes to
    // it.
    std::string photo = net::ZOTAHttp::baseURL() + "UploadFile/HeadImg/c7-1.jpg";
    EXPECT_EQ(screen->C_PHOTO, photo);
    EXPECT_EQ(pictureRequests(), std::vector<std::string>{photo});
    EXPECT_TRUE(harness.driver().alerts().empty());
}

TEST_F(PersonInfoViewControllerTest, NullOrMissingValuesShowEmptyAndNumbersShowAsText) {
    // C_MOBILE is given as a number and C_EMAIL is left out. The number is shown as text, and the
    // missing email shows empty, just as a null does.
    harness.answer(kProfilePath, R"({"C_NAME": null, "C_MOBILE": 13800000001,
        "B_SHORTNAME": "安达科技", "BD_NAME": null, "C_PHOTO": null})");
    open();

    EXPECT_EQ(rows(), (std::vector<RowText>{{"姓名", "", false},
                                            {"企业", "安达科技", false},
                                            {"部门", "", false},
                                            {"电话", "13800000001", false},
                                            {"E_mail", "", false},
                                            {"修改密码", "", true}}));
    // No address to load: the placeholder stays and nothing is asked for.
    ASSERT_TRUE(screen->headImg());
    EXPECT_EQ(screen->headImg()->image()->name(), "icon_boy");
    EXPECT_EQ(screen->C_PHOTO, "");
    EXPECT_TRUE(pictureRequests().empty());
}

TEST_F(PersonInfoViewControllerTest, ThePhotoPathIsEscapedBeforeItIsLoaded) {
    harness.answer(kProfilePath,
                   R"({"C_NAME": "张伟", "C_PHOTO": "UploadFile/HeadImg/头 像.jpg"})");
    open();

    // The non-ASCII characters and the space in the path are percent-encoded. Both C_PHOTO and the
    // single picture request use the encoded address.
    std::string escaped = net::ZOTAHttp::baseURL() + "UploadFile/HeadImg/%E5%A4%B4%20%E5%83%8F.jpg";
    EXPECT_EQ(screen->C_PHOTO, escaped);
    EXPECT_EQ(pictureRequests(), std::vector<std::string>{escaped});
}

TEST_F(PersonInfoViewControllerTest, AProfileThatCannotBeLoadedLeavesOnlyTheBar) {
    struct Case {
        std::function<void()> script;
        std::string message;
    };
    // A transport timeout shows the error's own description. An answer that is a JSON array
    // instead of an object shows the generic "请求服务器失败" message.
    const Case cases[] = {
        {[&] { failNext(kProfilePath, http::ErrorCode::TimedOut); },
         http::Error(http::ErrorCode::TimedOut).description()},
        {[&] { harness.answer(kProfilePath, "[1, 2]"); }, "请求服务器失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        c.script();
        open();

        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "系统错误");
        EXPECT_EQ(alerts[0].message, c.message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
        // After the alert is dismissed, the screen has no avatar, no table, no logout button and
        // no subviews at all. Only the bar is left.
        EXPECT_FALSE(screen->headImg());
        EXPECT_FALSE(screen->persontbview());
        EXPECT_FALSE(harness.driver().isTextVisible("退出登录"));
        EXPECT_TRUE(screen->view()->subviews().empty());

        // Going back returns the container to home, so the next case opens a fresh screen.
        ASSERT_TRUE(harness.driver().back());
        EXPECT_EQ(container->contentViewController(), home);
    }
}

TEST_F(PersonInfoViewControllerTest, OnlyThePasswordRowOpensAScreen) {
    harness.answer(kProfilePath, kFullProfile);
    open();
    auto table = screen->persontbview();
    ASSERT_TRUE(table);

    // Rows 0 to 4 can be selected and stay selected, but none of them pushes a screen.
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(harness.driver().selectRow(0, row, table.get()));
        EXPECT_EQ(harness.driver().navigationStack().size(), 1u);
        EXPECT_EQ(table->indexPathForSelectedRow(), (ui::IndexPath{0, row}));
    }
    ASSERT_TRUE(harness.driver().selectRow(0, 5, table.get()));
    auto stack = harness.driver().navigationStack();
    ASSERT_EQ(stack.size(), 2u);
    auto change = std::dynamic_pointer_cast<account::ChangeViewController>(stack.back());
    ASSERT_TRUE(change);
    // Opened from the password row, changePasswordType is false, unlike the personal screen's path
    // where it is true.
    EXPECT_FALSE(change->changePasswordType);

    // Coming back does not ask for the profile again.
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(harness.driver().topScreen(), screen);
    // The profile was asked for once in total, so returning to the screen does not reload it.
    EXPECT_EQ(harness.requestCount(kProfilePath), 1u);
}

TEST_F(PersonInfoViewControllerTest, LogoutReturnsToANewRegisteredLoginScreenWhateverTheAnswer) {
    struct Case {
        const char* name;
        http::ScriptedAnswer answer;
    };
    // A Code 0 answer and a connection failure must both end at the login screen, with no alert
    // and no toast.
    const Case cases[] = {
        {"answered", http::ScriptedAnswer::json(R"({"Code": 0, "Message": "退出失败"})")},
        {"unreachable", http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness.answer(kProfilePath, kFullProfile);
        open();
        // On-demand delivery holds the logout answer until `deliver` is called, so the test can
        // check the screen while the request is in flight.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        harness.transport().enqueue(kLogoutPath, c.answer);
        auto previousLogin = harness.delegate()->loginview;
        // A logout changes no stored file, so a kill at any moment of it leaves them as they were.
        testsupport::StoppingDisk disk(0);

        std::size_t before = sentSoFar();
        ASSERT_TRUE(harness.driver().tapText("退出登录"));
        ASSERT_EQ(sentSoFar(), before + 1);
        const http::RecordedRequest logout = *requestAt(before);
        EXPECT_EQ(logout.path, kLogoutPath);
        EXPECT_EQ(logout.method(), http::Method::Get);
        // The logout is a GET with no parameters, yet it is marked as a request that changes
        // state.
        EXPECT_EQ(logout.request.effect, http::Effect::Changes);
        EXPECT_TRUE(logout.parameters.empty());
        EXPECT_TRUE(harness.driver().isProgressShownOn(*screen->view()));
        screen->logoutClick();  // A second tap while the first is on its way sends nothing.
        EXPECT_EQ(sentSoFar(), before + 1);

        // Delivering the held answer completes the logout, and settling lets the login screen be
        // installed.
        ASSERT_TRUE(harness.transport().deliver(logout.id));
        harness.driver().settle();
        auto login = harness.delegate()->loginview;
        ASSERT_TRUE(login);
        EXPECT_NE(login, previousLogin);
        auto root =
            std::dynamic_pointer_cast<ui::NavigationController>(harness.driver().windowRoot());
        ASSERT_TRUE(root);
        // The window's root navigation controller holds only the newly registered login screen,
        // and the progress indicator on the old screen is gone.
        EXPECT_EQ(root->viewControllers(),
                  (std::vector<std::shared_ptr<ui::ViewController>>{login}));
        EXPECT_FALSE(harness.driver().isProgressShownOn(*screen->view()));
        EXPECT_TRUE(harness.driver().alerts().empty());
        EXPECT_TRUE(harness.driver().toasts().empty());
        // The disk was never stopped during the logout.
        EXPECT_FALSE(disk.stopped());

        // The next case starts from a fresh session on the window.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::Immediate);
        start(ui::ViewController::create(), ui::ViewController::create());
    }
}

TEST_F(PersonInfoViewControllerTest, TheAvatarUploadsToTheCustomersRecordAndLogsTheAnswer) {
    harness.answer(kProfilePath, kFullProfile);
    open();
    foundation::LogCapture log;
    harness.answer("Customer/SaveFile", R"({"Code": 1, "Message": "头像上传成功"})");

    // Tapping the "头像" text opens the photo choices, and "从手机选择" brings up the picker.
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byText("头像")));
    ASSERT_TRUE(harness.driver().tapText("从手机选择"));
    auto picker = screen->avatarEditor()->picker();
    ASSERT_TRUE(picker);
    // The picked image is 6 pixels wide and 4 high at four bytes per pixel, every byte 200.
    picker->pickImage(ui::Image::withPixels(std::vector<std::uint8_t>(4 * 6 * 4, 200), 6, 4));
    harness.driver().settle();

    auto parameters = harness.lastParameters("Customer/SaveFile");
    ASSERT_TRUE(parameters);
    // The upload sends exactly two parameters in order: FileData first, then C_ID as "7".
    ASSERT_EQ(parameters->size(), 2u);
    EXPECT_EQ((*parameters)[0].first, "FileData");
    EXPECT_EQ((*parameters)[1], (std::pair<std::string, std::string>{"C_ID", "7"}));
    // The upload's answer is written to the log after the "上传头像 ＝ " prefix, and its message is
    // shown as the only toast.
    EXPECT_TRUE(log.contains("上传头像 ＝ "));
    EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{"头像上传成功"});
    // After the upload, the avatar's image is 4 pixels wide, whereas the picked image was 6 pixels
    // wide.
    EXPECT_EQ(screen->headImg()->image()->pixelWidth(), 4);
}

}  // namespace
