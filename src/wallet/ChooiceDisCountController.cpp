#include "wallet/ChooiceDisCountController.h"

#include <string>

#include "common/ScreenChrome.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"

namespace wallet {

namespace {
constexpr const char* kCell = "Cell";
constexpr double kTableTop = 10;
constexpr double kRowHeight = 60;
constexpr const char* kFailureTitle = "系统错误";
}  // namespace

ChooiceDisCountController::ChooiceDisCountController() {
    setTitle("优惠券");
}

void ChooiceDisCountController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::formBackground());
    common::ScreenChrome::installPopBackButton(*this);
    tbview_ = ui::TableView::create();
    tbview_->setRowHeight(kRowHeight);
    tbview_->setTableFooterView(ui::View::create());
    tbview_->registerCell(kCell, [](const std::string& identifier) {
        return ui::TableViewCell::create(ui::TableViewCellStyle::Subtitle, identifier);
    });
    tbview_->setDataSource(sharedAs<ChooiceDisCountController>());
    tbview_->setDelegate(sharedAs<ChooiceDisCountController>());
    view()->addSubview(tbview_);
    viewDidLayoutSubviews();
}

void ChooiceDisCountController::viewDidLayoutSubviews() {
    ui::Rect bounds = view()->bounds();
    tbview_->setFrame({0, kTableTop, bounds.width(), bounds.height() - kTableTop});
}

void ChooiceDisCountController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
    page_.clear();
    tbview_->reloadData();
    footer_ = ui::RefreshFooter::create(whileAlive([this] { getRequestload(); }));
    tbview_->setRefreshFooter(footer_);
    footer_->beginRefreshing();
}

// The pages.

void ChooiceDisCountController::getRequestload() {
    auto parameters = net::Parameters::object();
    if (oid) {
        parameters["oId"] = *oid;
    }
    foundation::Log::write("订单ID ＝ " + (oid ? foundation::Text::describe(*oid) : "(null)"));
    common::ServiceCall::get(kPath, page_.nextRequest(parameters))
        .busy(common::ServiceCall::Busy::Window)
        .refuseWhileInFlight(page_.loads())
        .send(*this, &ChooiceDisCountController::pageAnswered,
              &ChooiceDisCountController::pageFailed);
}

void ChooiceDisCountController::pageAnswered(const common::ServiceCall::Answer& answer) {
    page_.append(answer);
    tbview_->reloadData();
    if (page_.hasMore()) {
        footer_->endRefreshing();
    } else {
        footer_->endRefreshingWithNoMoreData();
    }
}

void ChooiceDisCountController::pageFailed(const http::Error& error) {
    // The coupons listed stay, and the footer comes back to rest so that the person can retry.
    footer_->endRefreshing();
    std::string description = error.description();
    common::SmartUI::showAlertTitle_Message_delegate(
        kFailureTitle, description.empty() ? std::nullopt : std::optional(description));
}

// The rows.

int ChooiceDisCountController::numberOfRows(ui::TableView& /*table*/, int /*section*/) {
    return static_cast<int>(page_.rows().size());
}

std::shared_ptr<ui::TableViewCell> ChooiceDisCountController::cellForRow(
    ui::TableView& table, const ui::IndexPath& path) {
    auto cell = table.dequeueReusableCell(kCell);
    const auto& rows = page_.rows();
    if (cell && path.row >= 0 && path.row < static_cast<int>(rows.size())) {
        const auto& coupon = rows[static_cast<std::size_t>(path.row)];
        cell->textLabel()->setText("¥" + coupon.PVD_FACEVALUE.value_or(""));
        cell->textLabel()->setTextColor(common::Theme::green());
        cell->detailTextLabel()->setText(coupon.PV_PRESENTATION.value_or("") + "(未使用)");
    }
    return cell;
}

void ChooiceDisCountController::didSelectRow(ui::TableView& /*table*/, const ui::IndexPath& path) {
    const auto& rows = page_.rows();
    auto chosen = delegate.lock();
    if (!chosen || path.row < 0 || path.row >= static_cast<int>(rows.size())) {
        return;
    }
    // The coupon is copied: the delegate may send a request that outlives this list.
    models::CounctModel coupon = rows[static_cast<std::size_t>(path.row)];
    chosen->loadReturnText_AndDisCountType_AndDisCountPVD_ID_andConditon(
        coupon.PVD_FACEVALUE, coupon.PV_PRESENTATION, coupon.PVD_ID, coupon.PV_CONDITIONAMOUNT);
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace wallet
