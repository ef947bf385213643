#include "fees/FeeBreakdownController.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/ScreenChrome.h"
#include "common/Theme.h"

namespace fees {

namespace {

constexpr double kGap = 8;
constexpr double kTotalHeight = 30;
constexpr double kTotalRightInset = 10;

// The service types whose fees the fee display lays out; any other text shows no fees.
constexpr std::array<std::string_view, 9> kServiceTypes = {"随叫随到",    "预约用车", "托管订单",
                                                           "1小时30公里", "接机订单", "送机订单",
                                                           "接站订单",    "送站订单", "一口价"};

}  // namespace

FeeBreakdownController::FeeBreakdownController() {
    setTitle("费用明细");
}

bool FeeBreakdownController::knowsServiceType(const models::Text& serviceType) {
    return serviceType && std::find(kServiceTypes.begin(), kServiceTypes.end(), *serviceType) !=
                              kServiceTypes.end();
}

void FeeBreakdownController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::screenBackground());
}

void FeeBreakdownController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
    common::ScreenChrome::installPopBackButton(*this);
    createView();
}

void FeeBreakdownController::createView() {
    // Each appearance shows the order as it is now; the previous build goes.
    if (page_) {
        page_->removeFromSuperview();
    }
    totalArea_.reset();
    totalLabel_.reset();
    page_ = ui::ScrollView::create(view()->bounds());
    page_->setBackgroundColor(ui::Color::rgb(240, 240, 240));
    view()->addSubview(page_);
    if (knowsServiceType(detailModel.O_SERVICETYPE)) {
        addTotalLine();
    }
    viewDidLayoutSubviews();
}

void FeeBreakdownController::addTotalLine() {
    totalArea_ = ui::View::create();
    totalArea_->setBackgroundColor(ui::Color::white());
    page_->addSubview(totalArea_);
    // The amount is shown as the server wrote it; an order without one shows the bare sign.
    totalLabel_ = ui::Label::create("总费用¥" + detailModel.O_AMOUNT.value_or(""));
    totalLabel_->setTextAlignment(ui::TextAlignment::Right);
    totalLabel_->setFont(ui::Font::system(20));
    totalLabel_->setTextColor(common::Theme::green());
    totalArea_->addSubview(totalLabel_);
}

void FeeBreakdownController::viewDidLayoutSubviews() {
    // The page fills the screen and the white total area reaches its bottom, however tall the
    // bar leaves the view.
    ui::Rect bounds = view()->bounds();
    if (page_) {
        page_->setFrame(bounds);
        page_->setContentSize(bounds.size);
    }
    if (totalArea_) {
        totalArea_->setFrame({0, kGap, bounds.width(), std::max(0.0, bounds.height() - kGap)});
        totalLabel_->setFrame({0, kGap, bounds.width() - kTotalRightInset, kTotalHeight});
    }
}

}  // namespace fees
