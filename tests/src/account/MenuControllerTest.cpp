/*
 * Tests for the side menu controller, driven through a shared side-menu fixture that holds a
 * scripted HTTP transport and a UI driver. Each appearance of the menu sends a statistics request
 * and a coupon request. The tests check how their answers fill the header cell, the balance row
 * and the coupon row, and how failures and out-of-order answers are handled. They also check that
 * the avatar is fetched from the photo path, that row taps send the guard request before opening a
 * screen as content, and that the header's tap area opens the personal information screen. SetUp
 * installs a user whose PU_ID and lrId reappear as the expected puid and lrid parameters. Helpers
 * read the visible cell texts into a Header value so that a whole header is compared in one
 * assertion.
 */
#include "account/MenuController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "SideMenuTest.h"
#include "account/AboutUsViewController.h"
#include "account/MunePersonCell.h"
#include "account/PersonInfoController.h"
#include "booking_personal/MainRootController.h"
#include "common/FastTwoTableCell.h"
#include "fees/JiFeeViewController.h"
#include "net/ZOTAHttp.h"
#include "orders/MyPersonTripController.h"
#include "places/ManagePersonController.h"
#include "places/OfflineMapViewController.h"
#include "ui/Image.h"
#include "ui/ImageCoding.h"
#include "ui/Window.h"
#include "wallet/AccountManagetnController.h"
#include "wallet/CouponsController.h"
#include "wallet/RechargeController.h"
#include "webimage/WebImage.h"

namespace {

// Both paths are requested each time the menu appears; the tests queue answers for them before
// opening.
constexpr const char* kStatisticsPath = "PersonalOrder/GetOrderStatisticById";
constexpr const char* kCouponsPath = "PersonalOrder/GetPreferentialVolumeForApp";
// The coupon row is read from section 2, and the row-tap test expects section 2 row 3 to open the
// coupon list.
constexpr int kCouponRow = 3;

// The ten header labels, in the order of the cell's outlets.
struct Header {
    // The initializer in header() and every expected literal list the ten texts in this order, so
    // reordering these fields silently pairs the wrong labels.
    std::string name, Telphone, allCount, allFee, acountCount, acountFee, cancelCount,
        allcancelCount, TheMonthTotalFee, yearTotalFee;
    // The defaulted comparison checks all ten texts, so one wrong label fails the whole header.
    bool operator==(const Header&) const = default;
};

// gtest finds this through argument-dependent lookup in the same namespace, so a failed comparison
// prints the ten texts instead of raw bytes.
void PrintTo(const Header& h, std::ostream* os) {
    *os << "{" << h.name << ", " << h.Telphone << ", " << h.allCount << ", " << h.allFee << ", "
        << h.acountCount << ", " << h.acountFee << ", " << h.cancelCount << ", " << h.allcancelCount
        << ", " << h.TheMonthTotalFee << ", " << h.yearTotalFee << "}";
}

// Visible texts are found by pattern; this one finds exactly `text`.
std::string literally(const std::string& text) {
    // Each regex metacharacter gets a backslash, so "优惠券(12)张" becomes "优惠券\(12\)张" and its
    // parentheses match literally.
    std::string pattern;
    for (char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

// This equals a default Header, which is also what header() returns when there is no cell. Tests
// that need the cell to exist assert that separately.
const Header kEmptyHeader{"", "", "", "", "", "", "", "", "", ""};

class MenuControllerTest : public account_test::SideMenuTest {
  protected:
    // The base SetUp runs first. The image cache is cleared so that an avatar decoded in an
    // earlier test cannot stand in for one this test must fetch.
    void SetUp() override {
        SideMenuTest::SetUp();
        webimage::WebImage::clearCache();
        auto user = std::make_shared<models::UserModel>();
        user->PU_ID = "31";
        user->lrId = "77";
        user->PU_NAME = "李娜";
        // The user is in place before the menu is created and started, and its ids are what the
        // request parameters are checked against.
        harness.delegate()->userPersonModel = user;
        personalMenu = account::MenuController::create();
        start(booking_personal::MainRootController::create(), personalMenu);
    }

    // The cache is cleared again so that a picture fetched here does not reach the next test.
    void TearDown() override { webimage::WebImage::clearCache(); }

    // Opens the menu with both requests answered, so that neither indicator covers it.
    void openAnswered(const std::string& statistics = "{}",
                      const std::string& coupons = R"({"iTotalRecords": 0})") {
        // Answers are queued before opening because both requests go out as the menu appears.
        harness.answer(kStatisticsPath, statistics);
        harness.answer(kCouponsPath, coupons);
        openMenu();
    }

    std::shared_ptr<account::MunePersonCell> headerCell() {
        // The header is the cell at index 0 of the menu table.
        return cellAt<account::MunePersonCell>(*personalMenu->muneTbview(), 0);
    }

    Header header() {
        auto cell = headerCell();
        if (!cell) {
            // With no header cell the result is all empty, the same as kEmptyHeader.
            return {};
        }
        return {
            cell->name->text(),        cell->Telphone->text(),       cell->allCount->text(),
            cell->allFee->text(),      cell->acountCount->text(),    cell->acountFee->text(),
            cell->cancelCount->text(), cell->allcancelCount->text(), cell->TheMonthTotalFee->text(),
            cell->yearTotalFee->text()};
    }

    std::string balanceText() {
        auto cell = cellAt<ui::TableViewCell>(*personalMenu->muneTbview(), 1);
        // An absent cell yields an empty string rather than failing, so the comparison that
        // follows reports the mismatch.
        return cell ? cell->textLabel()->text() : std::string();
    }

    std::string couponRowText() {
        auto cell = cellAt<common::FastTwoTableCell>(*personalMenu->muneTbview(), 2, kCouponRow);
        return cell ? cell->messagelabel->text() : std::string();
    }

    // Presses the single button of the one alert on screen after checking what it says.
    void expectFailureAlert(const std::string& message) {
        auto alerts = harness.driver().alerts();
        // Exactly one alert is required. Pressing its only button dismisses it, so a later case
        // starts with no alert on screen.
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "系统错误");
        EXPECT_EQ(alerts[0].message, message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    }

    std::shared_ptr<account::MenuController> personalMenu;
};

TEST_F(MenuControllerTest, OpeningAsksForStatisticsAndCouponsWithoutTheGuard) {
    std::size_t guardsBefore = harness.requestCount(kGuardPath);
    // The guard count is taken before opening so that only requests caused by the appearance are
    // compared.
    openMenu();

    auto statistics = harness.lastParameters(kStatisticsPath);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(*statistics, (http::Parameters{{"puid", "31"}}));
    auto coupons = harness.lastParameters(kCouponsPath);
    ASSERT_TRUE(coupons);
    EXPECT_EQ(
        *coupons,
        (http::Parameters{
            {"puid", "31"}, {"state", "2"}, {"iDisplayStart", "0"}, {"iDisplayLength", "10"}}));
    // The guard request is kept apart from the appearance requests: it belongs to row taps, as a
    // later test shows.
    EXPECT_EQ(harness.requestCount(kGuardPath), guardsBefore) << "appearing runs no guard";

    // Neither has answered: both indicators show and the menu shows its empty state.
    EXPECT_TRUE(menuProgressShown());
    EXPECT_TRUE(harness.driver().isBusyIndicatorShown());
    // Before any answer the labels are empty, the balance keeps only its prefix and trailing
    // space, and the avatar is the "icon_boy" placeholder.
    EXPECT_EQ(header(), kEmptyHeader);
    EXPECT_EQ(balanceText(), "账户余额 ");
    EXPECT_EQ(couponRowText(), "");
    auto cell = headerCell();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->headImg->image()->name(), "icon_boy");
}

TEST_F(MenuControllerTest, StatisticsFillTheHeaderAndTheBalanceRow) {
    // Figures no double holds.
    const std::string hugeFigures =
        R"({"UserBalance": ")" + std::string(330, '9') + R"(", "OrderMoney": "1e999"})";
    // The huge figures overflow a double: 330 nines is far above the largest double, about
    // 1.8e308, and 1e999 is too. Both therefore expect the absent form, not infinity.
    struct Case {
        const char* answer;
        Header expected;
        const char* balance;
    };
    // From the first case: allCount comes from UserOrderAmount, allFee from OrderMoney,
    // acountCount from MonthorderCount, acountFee from MonthAmount, cancelCount from
    // MonthcancelOrderCount, allcancelCount from UserCancelOrderAmount, TheMonthTotalFee from
    // MonthRealAmount and yearTotalFee from RealAmount. OrderMoney, MonthAmount and the balance
    // show two decimals ("3620.5" becomes "3620.50"), while MonthRealAmount "498.3" stays as sent.
    // The extra keys change nothing shown.
    const Case cases[] = {
        {R"({"PU_NAME": "李娜", "PU_PHONE": "13900000001", "UserOrderAmount": 25,
             "OrderMoney": "3620.5", "MonthorderCount": "4", "MonthAmount": 512.3,
             "MonthcancelOrderCount": 1, "UserCancelOrderAmount": "3", "MonthRealAmount": "498.3",
             "RealAmount": 3511.25, "UserBalance": "268.5", "OancelMoney": "99",
             "UserNotUsed": "12", "UserUsed": "6"})",
         {"李娜", "13900000001", "25", "3620.50", "4", "512.30", "1", "3", "498.3", "3511.25"},
         "账户余额 268.50"},
        // Cents survive in sums beyond what a single-precision number keeps.
        {R"({"OrderMoney": "1234567.89", "MonthAmount": 16777217.01, "UserBalance": "99999.99"})",
         {"", "", "", "1234567.89", "", "16777217.01", "", "", "", ""},
         "账户余额 99999.99"},
        // A figure the service did not send, or sent as no number, shows as absent: never as a
        // zero the service did not state.
        {R"({"OrderMoney": "abc", "MonthAmount": null, "UserBalance": "", "PU_NAME": "王"})",
         {"王", "", "", "", "", "", "", "", "", ""},
         "账户余额 "},
        {"{}", kEmptyHeader, "账户余额 "},
        {R"({"Code": 1, "Message": "ok"})", kEmptyHeader, "账户余额 "},
        {hugeFigures.c_str(), kEmptyHeader, "账户余额 "},
        {R"({"UserBalance": 0, "OrderMoney": "0"})",
         {"", "", "", "0.00", "", "", "", "", "", ""},
         "账户余额 0.00"},
    };
    // Each case opens with fresh answers and closes again, so the next open sends both requests
    // anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        openAnswered(c.answer);
        EXPECT_FALSE(menuProgressShown());
        EXPECT_TRUE(harness.driver().alerts().empty());
        EXPECT_EQ(header(), c.expected);
        EXPECT_EQ(balanceText(), c.balance);
        closeMenu();
    }
}

// The count may arrive as a number or as a digit string. A 29-digit string exceeds any 64-bit
// integer and shows as absent, like a missing, null or non-numeric count.
TEST_F(MenuControllerTest, TheCouponRowShowsTheServersCountAndNeverNull) {
    struct Case {
        const char* answer;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"iTotalRecords": 12, "aaData": [{"PV_ID": 1}]})", "优惠券(12)张"},
        {R"({"iTotalRecords": "7"})", "优惠券(7)张"},
        {R"({"iTotalRecords": 0})", "优惠券(0)张"},
        // No count at all shows as absent: not "(null)" or "<null>", nor a made-up 0.
        {R"({"aaData": []})", "优惠券()张"},
        {R"({"iTotalRecords": null})", "优惠券()张"},
        {"{}", "优惠券()张"},
        {R"({"iTotalRecords": "12345678901234567890123456789"})", "优惠券()张"},
        {R"({"iTotalRecords": "many"})", "优惠券()张"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        openAnswered("{}", c.answer);
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        EXPECT_TRUE(harness.driver().alerts().empty());
        EXPECT_EQ(couponRowText(), c.expected);
        // The expected text contains parentheses, so it is escaped before being used as a
        // visible-text pattern.
        EXPECT_TRUE(harness.driver().isTextVisible(literally(c.expected)));
        closeMenu();
    }
}

TEST_F(MenuControllerTest, AFailedOrUnreadableAnswerShowsTheAlertAndKeepsWhatTheMenuShows) {
    // This state is what every failing case must leave untouched.
    openAnswered(R"({"PU_NAME": "李娜", "OrderMoney": "88.8", "UserBalance": "268.5"})",
                 R"({"iTotalRecords": 12})");
    const Header before{"李娜", "", "", "88.80", "", "", "", "", "", ""};
    ASSERT_EQ(header(), before);
    ASSERT_EQ(couponRowText(), "优惠券(12)张");

    struct Case {
        const char* failing;
        std::function<void(const char* path)> script;
        std::string message;
    };
    // A timeout surfaces as the transport error's own description in the alert.
    auto timeout = [&](const char* path) { failNext(path, http::ErrorCode::TimedOut); };
    // A JSON array is valid JSON but not the expected object, so it counts as an unreadable answer
    // with the generic message.
    auto array = [&](const char* path) { harness.answer(path, "[1, 2]"); };
    const Case cases[] = {
        {kStatisticsPath, timeout, http::Error(http::ErrorCode::TimedOut).description()},
        {kStatisticsPath, array, "请求服务器失败"},
        {kCouponsPath, timeout, http::Error(http::ErrorCode::TimedOut).description()},
        {kCouponsPath, array, "请求服务器失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failing << ": " << c.message);
        c.script(c.failing);
        // The other request of the appearance succeeds with what the menu already shows.
        if (std::string(c.failing) == kStatisticsPath) {
            harness.answer(kCouponsPath, R"({"iTotalRecords": 12})");
        } else {
            harness.answer(kStatisticsPath,
                           R"({"PU_NAME": "李娜", "OrderMoney": "88.8", "UserBalance": "268.5"})");
        }
        // Reopening sends both requests again; only the scripted one fails.
        reopenMenu();
        EXPECT_FALSE(menuProgressShown());
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        // The failure alert is shown once even though the other request succeeded.
        expectFailureAlert(c.message);
        EXPECT_EQ(header(), before);
        EXPECT_EQ(balanceText(), "账户余额 268.50");
        EXPECT_EQ(couponRowText(), "优惠券(12)张");
    }
}

TEST_F(MenuControllerTest, TheLastAnswerToArriveWins) {
    // On-demand delivery holds every response until the test releases it, so the arrival order is
    // chosen here.
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(kStatisticsPath, R"({"UserBalance": "1"})");
    harness.answer(kStatisticsPath, R"({"UserBalance": "2"})");
    harness.answer(kCouponsPath, R"({"iTotalRecords": 1})");
    harness.answer(kCouponsPath, R"({"iTotalRecords": 2})");
    // Two appearances give two requests to each path. The answers are queued in order, so the
    // first requests carry balance "1" and count 1.
    openMenu();
    reopenMenu();

    auto statistics = harness.transport().requestsTo(kStatisticsPath);
    auto coupons = harness.transport().requestsTo(kCouponsPath);
    ASSERT_EQ(statistics.size(), 2u);
    ASSERT_EQ(coupons.size(), 2u);
    // The second requests are delivered before the first ones, so the answers of the first
    // appearance arrive last. The expected 1.00 and (1) show that arrival order, not request
    // order, decides what is shown.
    for (const auto* request : {&statistics[1], &coupons[1], &statistics[0], &coupons[0]}) {
        ASSERT_TRUE(harness.transport().deliver(request->id));
    }
    // Delivered responses take effect only once the driver settles.
    harness.driver().settle();
    EXPECT_EQ(balanceText(), "账户余额 1.00");
    EXPECT_EQ(couponRowText(), "优惠券(1)张");
    EXPECT_FALSE(menuProgressShown());
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
}

TEST_F(MenuControllerTest, TheAvatarComesFromTheServiceAddressOfThePhoto) {
    // A 4×4 picture with four bytes per pixel needs 64 bytes, all 200. It is encoded as JPEG so
    // that the scripted answer carries real image data.
    auto pixels = ui::Image::withPixels(std::vector<std::uint8_t>(4 * 4 * 4, 200), 4, 4);
    auto jpeg = ui::ImageCoding::JPEGRepresentation(*pixels, 1.0);
    ASSERT_TRUE(jpeg);
    const std::string photo = "UploadFile/HeadImg/31.jpg";
    harness.transport().enqueue(
        photo,
        http::ScriptedAnswer::respond(200, "image/jpeg", std::string(jpeg->begin(), jpeg->end())));
    openAnswered(R"({"PU_PHOTO": "UploadFile/HeadImg/31.jpg"})");

    auto requests = harness.transport().requestsTo(photo);
    ASSERT_FALSE(requests.empty());
    // The photo path from the answer is resolved against the service's base URL, for the first
    // request and for the last alike.
    EXPECT_EQ(requests.front().url(), net::ZOTAHttp::baseURL() + photo);
    EXPECT_EQ(requests.back().url(), net::ZOTAHttp::baseURL() + photo);
    // Each reload before the picture arrived asked again; the first answer is kept all the same.
    personalMenu->muneTbview()->reloadData();
    auto cell = headerCell();
    ASSERT_TRUE(cell);
    // A Pixels image means the decoded picture replaced the named placeholder.
    EXPECT_EQ(cell->headImg->image()->kind(), ui::Image::Kind::Pixels);

    // A later answer without a photo goes back to the placeholder and asks for no picture.
    std::size_t sent = sentSoFar();
    closeMenu();
    openAnswered("{}");
    cell = headerCell();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->headImg->image()->name(), "icon_boy");
    for (std::size_t i = sent; i < sentSoFar(); ++i) {
        EXPECT_NE(requestAt(i)->path, photo);
    }
}

TEST_F(MenuControllerTest, EveryRowTapRunsTheGuardFirstAndOpensTheRowsScreenAsContent) {
    using Check = std::function<void(const std::shared_ptr<ui::ViewController>&)>;
    // The null pointer only carries the screen's type. The returned check passes when the opened
    // content casts to that type.
    auto is = [](auto* tag) -> Check {
        using Screen = std::remove_pointer_t<decltype(tag)>;
        return [](const auto& screen) {
            EXPECT_TRUE(std::dynamic_pointer_cast<Screen>(screen)) << typeid(Screen).name();
        };
    };
    struct Case {
        int section;
        int row;
        Check opens;
    };
    // The recharge and account screens receive the balance as the raw text "268.5", not the
    // formatted "268.50" of the row.
    const Case cases[] = {
        {1, 0,
         [](const auto& screen) {
             auto recharge = std::dynamic_pointer_cast<wallet::RechargeController>(screen);
             ASSERT_TRUE(recharge);
             EXPECT_TRUE(recharge->pushType);
             EXPECT_EQ(recharge->UserBalance, "268.5");
         }},
        {2, 0, is(static_cast<orders::MyPersonTripController*>(nullptr))},
        {2, 1, is(static_cast<places::ManagePersonController*>(nullptr))},
        {2, 2,
         [](const auto& screen) {
             auto account = std::dynamic_pointer_cast<wallet::AccountManagetnController>(screen);
             ASSERT_TRUE(account);
             EXPECT_EQ(account->userbalance, "268.5");
         }},
        {2, 3, is(static_cast<wallet::CouponsController*>(nullptr))},
        {2, 4, is(static_cast<fees::JiFeeViewController*>(nullptr))},
        {2, 5, is(static_cast<places::OfflineMapViewController*>(nullptr))},
        {2, 6, is(static_cast<account::AboutUsViewController*>(nullptr))},
    };
    // The order list loads its first page as it appears; the busy indicator would cover it.
    harness.answer("PersonalOrder/GetCurrent", R"({"iTotalRecords":0,"aaData":[]})");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.row);
        // Each case reopens the menu and queues answers for the lists its destination loads, so no
        // busy indicator or failure covers the result.
        openAnswered(R"({"UserBalance": "268.5"})");
        harness.answer("PersonalOrder/GetAddressList", "[]");  // the management screen's list
        harness.answer(kCouponsPath, R"({"iTotalRecords":0,"aaData":[]})");  // the coupon list
        harness.answer("PersonalUser/GetPresetruleSetting", "[]");  // the recharge's gift rules
        std::size_t before = sentSoFar();
        ASSERT_TRUE(harness.driver().selectRow(c.section, c.row, personalMenu->muneTbview().get()));
        ASSERT_GT(sentSoFar(), before);
        // The first request sent after the tap must be the guard, carrying the user's lrId 77.
        EXPECT_EQ(requestAt(before)->path, kGuardPath);
        EXPECT_EQ(requestAt(before)->parameter("lrid"), "77");
        EXPECT_FALSE(container->isMenuVisible());
        EXPECT_NE(container->contentViewController(), home);
        c.opens(contentRoot());
        // Every destination, the recharge screen included, goes back to the home stack.
        ASSERT_TRUE(harness.driver().back());
        EXPECT_EQ(container->contentViewController(), home);
    }
}

TEST_F(MenuControllerTest, TheHeaderOpensThePersonalInformationOnlyFromItsTapArea) {
    openAnswered(R"({"PU_NAME": "李娜", "PU_PHONE": "13900000001"})");

    // A tap on the header row outside its tap area runs the guard and nothing else.
    std::size_t guardsBefore = harness.requestCount(kGuardPath);
    // Selecting the header row counts one guard request but hides no menu and replaces no content.
    ASSERT_TRUE(harness.driver().selectRow(0, 0, personalMenu->muneTbview().get()));
    EXPECT_EQ(harness.requestCount(kGuardPath), guardsBefore + 1);
    EXPECT_TRUE(container->isMenuVisible());
    EXPECT_EQ(container->contentViewController(), home);

    // The tap area opens the personal information without the guard, wherever it is tapped.
    auto cell = headerCell();
    ASSERT_TRUE(cell);
    const std::vector<std::pair<const char*, std::shared_ptr<ui::View>>> spots{
        {"avatar", cell->headImg}, {"name", cell->name}, {"phone", cell->Telphone}};
    for (const auto& [what, spot] : spots) {
        SCOPED_TRACE(what);
        guardsBefore = harness.requestCount(kGuardPath);
        ASSERT_TRUE(harness.driver().tapView(*spot));
        EXPECT_EQ(harness.requestCount(kGuardPath), guardsBefore);
        EXPECT_FALSE(container->isMenuVisible());
        EXPECT_TRUE(std::dynamic_pointer_cast<account::PersonInfoController>(contentRoot()));
        ASSERT_TRUE(harness.driver().back());
        EXPECT_EQ(container->contentViewController(), home);
        // The menu is reopened for the next spot, and the header cell is looked up again rather
        // than reused.
        openAnswered(R"({"PU_NAME": "李娜", "PU_PHONE": "13900000001"})");
        cell = headerCell();
        ASSERT_TRUE(cell);
    }
}

TEST_F(MenuControllerTest, ShowsTheCustomerTheBalanceAndTheMenuRows) {
    openAnswered(R"({"PU_NAME": "李娜", "PU_PHONE": "13900000001", "UserBalance": "268.5"})",
                 R"({"iTotalRecords": 12})");
    // The rows below the coupons are further down the table than the screen reaches.
    for (const char* text : {"李娜", "13900000001", "账户余额 268.50", "充值", "我的行程",
                             "常用管理", "账户管理", "优惠券(12)张"}) {
        // Each text is escaped because the driver matches visible text by pattern.
        EXPECT_TRUE(harness.driver().isTextVisible(literally(text))) << text;
    }
}

}  // namespace
