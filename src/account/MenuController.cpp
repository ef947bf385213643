/*
 * Builds the personal side menu's rows from two service answers that it fetches again on every
 * appearance: the order statistics go into menumodel_ and the unused-coupon count into
 * couponsCount_. The base list controller's overrides read these fields when rows are built.
 * Section kHeaderSection (0) gets the header cell, which is fed the statistics and linked back to
 * this controller as its delegate. Any other top section gets the balance row, whose destination
 * is the recharge screen. The menu entries capture the balance at the moment they are built.
 */
#include "account/MenuController.h"

#include "account/AboutUsViewController.h"
#include "account/MunePersonCell.h"
#include "account/PersonInfoController.h"
#include "app/Session.h"
#include "common/Common.h"
#include "common/MoneyText.h"
#include "common/Theme.h"
#include "fees/JiFeeViewController.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "net/Describe.h"
#include "orders/MyPersonTripController.h"
#include "places/ManagePersonController.h"
#include "places/OfflineMapViewController.h"
#include "requests/ServiceCall.h"
#include "wallet/AccountManagetnController.h"
#include "wallet/CouponsController.h"
#include "wallet/RechargeController.h"

namespace account {

namespace {
// These identifiers pair each registerCell call with its dequeueReusableCell call; if one side is
// renamed and the other is not, the dequeue no longer finds that cell.
constexpr const char* kHeaderCellIdentifier = "Cell";
constexpr const char* kBalanceCellIdentifier = "str";
constexpr int kHeaderSection = 0;
// The header cell lays out its 150-point tap area and a 10-point bottom inset inside this height.
// When the content view is as tall as the row, the statistics grid gets 343 - 150 - 10 = 183
// points.
constexpr double kHeaderRowHeight = 343;
constexpr double kBalanceRowHeight = 44;

// "%@" of the coupon total: a number or a text of digits as it is. A missing or unusable value
// is no count at all, which the row shows as absent: neither "(null)" nor a made-up 0.
std::string couponTotal(const net::Json& answer) {
    auto found = answer.find("iTotalRecords");
    if (found == answer.end()) {
        return "";
    }
    // A JSON number is described as it stands, so 3 gives "3".
    if (found->is_number()) {
        return foundation::Text::describe(*found);
    }
    // A text passes only if it is one to nine digits and nothing else. "12" passes, while "",
    // "1a", "-1" and a ten-digit text all give the empty count.
    constexpr std::size_t kLongestCount = 9;
    if (const auto* text = found->get_ptr<const std::string*>();
        text && !text->empty() && text->size() <= kLongestCount &&
        text->find_first_not_of("0123456789") == std::string::npos) {
        return *text;
    }
    return "";
}
}  // namespace

void MenuController::viewDidLoad() {
    // This is cleared before the base class loads, so the coupons row starts with empty text
    // instead of a count left from before.
    couponsCount_.clear();
    SideMenuListController::viewDidLoad();
}

void MenuController::viewWillAppear(bool animated) {
    SideMenuListController::viewWillAppear(animated);
    // The two requests are independent and may answer in either order; each answer writes only its
    // own field.
    loadGetData();
    coupnsRequestData();
}

void MenuController::loadGetData() {
    auto user = app::Session::personalUser();
    // Without a PU_ID no request is sent, and menumodel_ keeps whatever the last successful answer
    // put there.
    if (!user || !user->PU_ID) {
        return;  // No customer to ask about.
    }
    net::Parameters parameters;
    parameters["puid"] = *user->PU_ID;
    requestStatistics("PersonalOrder/GetOrderStatisticById", parameters,
                      [this](const net::Json& answer) {
                          // The whole model is replaced by the mapped answer, so a field the
                          // answer lacks is lost even if an earlier answer had it.
                          menumodel_ = models::Mapper::object<models::MenuModel>(answer);
                          foundation::Log::write("费用 ＝＝＝ " + net::describe(answer));
                      });
}

void MenuController::coupnsRequestData() {
    auto user = app::Session::personalUser();
    if (!user || !user->PU_ID) {
        return;
    }
    net::Parameters parameters;
    parameters["puid"] = *user->PU_ID;
    // Only the first page of ten is asked for; the row's number comes from the answer's
    // iTotalRecords, not from how many coupons that page holds.
    parameters["state"] = "2";  // coupons not used yet
    parameters["iDisplayStart"] = "0";
    parameters["iDisplayLength"] = "10";
    requests::ServiceCall::get("PersonalOrder/GetPreferentialVolumeForApp", parameters)
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert("系统错误")
        .send(*this, [](MenuController& menu, const std::optional<net::Json>& answer) {
            menu.applyAnswer(answer,
                             [&menu](const net::Json& counted) { menu.applyCouponCount(counted); });
        });
}

void MenuController::applyCouponCount(const net::Json& answer) {
    // A total of "3" gives "优惠券(3)张", and a missing or unusable total gives "优惠券()张".
    couponsCount_ = "优惠券(" + couponTotal(answer) + ")张";
}

void MenuController::runSessionGuard() const {
    common::Common::lgoutGetLoad(app::Edition::Personal);
}

void MenuController::registerCells(ui::TableView& table) {
    table.registerCell(kHeaderCellIdentifier, [](const std::string& identifier) {
        return MunePersonCell::create(identifier);
    });
    table.registerCell(kBalanceCellIdentifier, [](const std::string& identifier) {
        return ui::TableViewCell::create(ui::TableViewCellStyle::Value1, identifier);
    });
}

std::vector<SideMenuListController::MenuEntry> MenuController::menuEntries() const {
    // The balance is captured by value here, so the account screen gets the balance known when the
    // entries were built, not the one known at tap time.
    std::string balance = userBalance();
    return {
        {"icon_mytrip", "我的行程", [] { return orders::MyPersonTripController::create(); }},
        {"icon_management", "常用管理", [] { return places::ManagePersonController::create(); }},
        {"icon_money1", "账户管理",
         [balance] {
             auto account = wallet::AccountManagetnController::create();
             account->userbalance = balance;
             return account;
         }},
        {"icon_coupon", couponsCount_, [] { return wallet::CouponsController::create(); }},
        {"icon_jfgz", "计费规则", [] { return fees::JiFeeViewController::create(); }},
        {"icon_linemap", "离线地图", [] { return places::OfflineMapViewController::create(); }},
        {"icon_us", "关于我们", [] { return AboutUsViewController::create(); }},
    };
}

std::shared_ptr<ui::TableViewCell> MenuController::topCell(ui::TableView& table, int section) {
    // Every section other than 0 gets the balance cell.
    return section == kHeaderSection ? headerCell(table) : balanceCell(table);
}

std::shared_ptr<ui::TableViewCell> MenuController::headerCell(ui::TableView& table) {
    auto cell =
        std::static_pointer_cast<MunePersonCell>(table.dequeueReusableCell(kHeaderCellIdentifier));
    // shared_from_this needs this controller to be owned by a shared_ptr, which create provides.
    // The cell keeps only a weak reference.
    cell->delegate = std::static_pointer_cast<MenuController>(shared_from_this());
    cell->setUserInteractionEnabled(true);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    // This is refilled on every dequeue, so a reused header cell always shows the current
    // menumodel_.
    cell->setAllLableTestwith(menumodel_);
    return cell;
}

std::shared_ptr<ui::TableViewCell> MenuController::balanceCell(ui::TableView& table) const {
    auto cell = table.dequeueReusableCell(kBalanceCellIdentifier);
    cell->setBackgroundColor(ui::Color::clear());
    cell->textLabel()->setTextColor(ui::Color::white());
    cell->textLabel()->setText("账户余额 " +
                               common::MoneyText::twoDecimalsOrAbsent(menumodel_.UserBalance));
    cell->detailTextLabel()->setText("充值");
    cell->detailTextLabel()->setTextColor(common::Theme::linkBlue());
    cell->setAccessoryType(ui::TableViewCellAccessoryType::None);
    return cell;
}

double MenuController::topRowHeight(int section) const {
    return section == kHeaderSection ? kHeaderRowHeight : kBalanceRowHeight;
}

std::string MenuController::userBalance() const {
    // With no balance known this gives "", and both the account screen and the recharge screen
    // then receive an empty text.
    return menumodel_.UserBalance.value_or("");
}

std::shared_ptr<ui::ViewController> MenuController::topDestination(int section) {
    if (section == kHeaderSection) {
        return nullptr;  // The header opens the personal information only from its tap area.
    }
    auto recharge = wallet::RechargeController::create();
    recharge->pushType = true;  // its back button returns to the home stack
    recharge->UserBalance = userBalance();
    return recharge;
}

// The header's own path opens the personal information without the session guard.
void MenuController::enterPersonCernInfor() {
    open(PersonInfoController::create());
}

}  // namespace account
