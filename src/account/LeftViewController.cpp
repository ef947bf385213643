/*
 * Fills the enterprise side menu that SideMenuListController draws. It registers the head and
 * statistics cells, supplies the five menu rows, and answers the base's per-section questions for
 * the top rows: which cell, how tall, and where a tap goes. Each appearance runs loadGetData,
 * which runs the session guard and then asks the server for the logged-in customer's order
 * statistics. applyStatistics keeps the six figures in members, and statisticsCell writes them
 * into the labels whenever that row is built.
 */
#include "account/LeftViewController.h"

#include "account/AboutUsViewController.h"
#include "account/LeftHeadCell.h"
#include "account/LeftTwoViewCell.h"
#include "account/PersonInfoViewController.h"
#include "app/Session.h"
#include "common/Common.h"
#include "common/MoneyText.h"
#include "fees/BillingViewController.h"
#include "models/DriverInfo.h"
#include "models/Mapper.h"
#include "orders/CurentstrokeViewController.h"
#include "places/ComManageViewController.h"
#include "places/OfflineMapViewController.h"

namespace account {

namespace {
// Each identifier must match between registerCells and the dequeue in headCell or statisticsCell,
// because the static_pointer_cast there takes the dequeued cell to be of the type registered under
// that identifier.
constexpr const char* kHeadCellIdentifier = "Cell";
constexpr const char* kStatisticsCellIdentifier = "LeftTwoCell";
// Section 0 is the head row; topCell, topRowHeight and topDestination treat every other top
// section as the statistics row.
constexpr int kHeadSection = 0;
constexpr double kHeadRowHeight = 70;
constexpr double kStatisticsRowHeight = 170;

}  // namespace

// The table reaches down to the screen's full height below its top at 20.
LeftViewController::LeftViewController() : SideMenuListController(0) {}

void LeftViewController::viewWillAppear(bool animated) {
    SideMenuListController::viewWillAppear(animated);
    loadGetData();
}

void LeftViewController::loadGetData() {
    // The guard runs even when no customer is logged in. Without a C_ID the request is skipped and
    // the figures keep their last values, which are zero on first use.
    runSessionGuard();
    auto user = app::Session::enterpriseUser();
    if (!user || !user->C_ID) {
        return;  // No customer to ask about.
    }
    net::Parameters parameters;
    parameters["cid"] = *user->C_ID;
    requestStatistics("Customer/GetOrderStatisticById", parameters,
                      [this](const net::Json& answer) { applyStatistics(answer); });
}

void LeftViewController::applyStatistics(const net::Json& answer) {
    // Stores the figures only; the labels change when statisticsCell next builds the row.
    auto statistics = models::Mapper::object<models::DriverInfo>(answer);
    VH_COUNT = statistics.VH_COUNT;
    VHM_COUNT = statistics.VHM_COUNT;
    VH_AMOUNT = statistics.VH_AMOUNT;
    VHM_AMOUNT = statistics.VHM_AMOUNT;
    VH_CancelCount = statistics.VH_CancelCount;
    VHM_CancelCount = statistics.VHM_CancelCount;
}

void LeftViewController::runSessionGuard() const {
    common::Common::lgoutGetLoad(app::Edition::Enterprise);
}

void LeftViewController::registerCells(ui::TableView& table) {
    table.registerCell(kHeadCellIdentifier, [](const std::string& identifier) {
        return LeftHeadCell::create(identifier);
    });
    table.registerCell(kStatisticsCellIdentifier, [](const std::string& identifier) {
        return LeftTwoViewCell::create(identifier);
    });
}

std::vector<SideMenuListController::MenuEntry> LeftViewController::menuEntries() const {
    // Each entry's lambda builds a new controller every time it is called rather than reusing one.
    return {
        {"icon_mytrip", "我的行程", [] { return orders::CurentstrokeViewController::create(); }},
        {"icon_management", "常用管理", [] { return places::ComManageViewController::create(); }},
        {"icon_jfgz", "计费规则", [] { return fees::BillingViewController::create(); }},
        {"icon_us", "关于我们", [] { return AboutUsViewController::create(); }},
        {"icon_linemap", "离线地图", [] { return places::OfflineMapViewController::create(); }},
    };
}

std::shared_ptr<ui::TableViewCell> LeftViewController::topCell(ui::TableView& table, int section) {
    return section == kHeadSection ? headCell(table) : statisticsCell(table);
}

std::shared_ptr<ui::TableViewCell> LeftViewController::headCell(ui::TableView& table) const {
    auto cell =
        std::static_pointer_cast<LeftHeadCell>(table.dequeueReusableCell(kHeadCellIdentifier));
    auto user = app::Session::enterpriseUser();
    // With no logged-in user, or no name or mobile, the label is set to empty text rather than
    // keeping a reused cell's old value.
    cell->namelabel->setText(user ? user->C_NAME.value_or("") : "");
    cell->telphoneLabel->setText(user ? user->C_MOBILE.value_or("") : "");
    cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
}

// The count and amount labels show the other series' figures; the cancel counts their namesakes.
std::shared_ptr<ui::TableViewCell> LeftViewController::statisticsCell(ui::TableView& table) const {
    auto cell = std::static_pointer_cast<LeftTwoViewCell>(
        table.dequeueReusableCell(kStatisticsCellIdentifier));
    cell->VHM_COUNT->setText(std::to_string(VH_COUNT));
    cell->VH_COUNT->setText(std::to_string(VHM_COUNT));
    cell->VHM_MONEY->setText(common::MoneyText::twoDecimals(VH_AMOUNT));
    cell->VH_MONEY->setText(common::MoneyText::twoDecimals(VHM_AMOUNT));
    cell->VHM_CancelCount->setText(std::to_string(VHM_CancelCount));
    cell->VH_CancelCount->setText(std::to_string(VH_CancelCount));
    return cell;
}

// 70 for the head row, and 170 for the statistics row with its three rows of figures.
double LeftViewController::topRowHeight(int section) const {
    return section == kHeadSection ? kHeadRowHeight : kStatisticsRowHeight;
}

std::shared_ptr<ui::ViewController> LeftViewController::topDestination(int section) {
    if (section == kHeadSection) {
        return PersonInfoViewController::create();
    }
    return nullptr;  // The statistics row opens nothing.
}

}  // namespace account
