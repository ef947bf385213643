#include "fees/FeeBreakdownController.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "fees/BaseFeeView.h"
#include "fees/OtherFeeView.h"
#include "fees/PriceView.h"
#include "fees/RoadFeeVeiw.h"

namespace fees {

namespace {

constexpr double kGap = 8;
constexpr double kTotalHeight = 30;
constexpr double kTotalRightInset = 10;
// The white area under the column holds at least the total label with its margins.
constexpr double kTotalAreaHeight = kGap + kTotalHeight + kGap;

using CardMaker = std::shared_ptr<FeeCard> (*)();
using Column = std::vector<CardMaker>;

template <class Card>
std::shared_ptr<FeeCard> newCard() {
    return Card::create();
}

// The cards of each service type, top to bottom. Trips billed by distance and time show the base
// fee and their other fees (the one-hour package and the transfers only tolls and parking);
// fixed-price trips show their agreement. The texts are compared whole and exactly: any other
// type has no column.
const std::map<std::string_view, Column, std::less<>>& columnsByServiceType() {
    static const Column metered{newCard<BaseFeeView>, newCard<OtherFeeView>};
    static const Column roadOnly{newCard<BaseFeeView>, newCard<RoadFeeVeiw>};
    static const Column fixedPrice{newCard<PriceView>};
    static const std::map<std::string_view, Column, std::less<>> columns{
        {"随叫随到", metered},     {"预约用车", metered},  {"托管订单", metered},
        {"1小时30公里", roadOnly}, {"接机订单", roadOnly}, {"送机订单", roadOnly},
        {"接站订单", roadOnly},    {"送站订单", roadOnly}, {"一口价", fixedPrice},
    };
    return columns;
}

const Column* columnFor(const models::Text& serviceType) {
    if (!serviceType) {
        return nullptr;
    }
    const auto& columns = columnsByServiceType();
    auto found = columns.find(*serviceType);
    return found == columns.end() ? nullptr : &found->second;
}

}  // namespace

FeeBreakdownController::FeeBreakdownController() {
    setTitle("费用明细");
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
    cards_.clear();
    gapsAbove_.clear();
    totalArea_.reset();
    totalLabel_.reset();
    page_ = ui::ScrollView::create(view()->bounds());
    page_->setBackgroundColor(ui::Color::rgb(240, 240, 240));
    view()->addSubview(page_);
    if (const Column* column = columnFor(detailModel.O_SERVICETYPE)) {
        for (CardMaker makeCard : *column) {
            addCard(makeCard(), cards_.empty() ? 0 : kGap);
        }
        if (auto closing = makeClosingCard()) {
            addCard(closing, 0);
        }
        addTotalLine();
    }
    viewDidLayoutSubviews();
}

void FeeBreakdownController::addCard(const std::shared_ptr<FeeCard>& card, double gapAbove) {
    card->setBackgroundColor(ui::Color::white());
    card->reloadDataText(detailModel);
    page_->addSubview(card);
    cards_.push_back(card);
    gapsAbove_.push_back(gapAbove);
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
    // The page fills the screen, however tall the bar leaves the view. The white total area
    // reaches the bottom of the screen under a short column; under a tall one (a short screen)
    // the page grows to hold the total line and scrolls.
    ui::Rect bounds = view()->bounds();
    if (!page_) {
        return;
    }
    page_->setFrame(bounds);
    double columnBottom = layoutColumn(bounds.width());
    double contentHeight = bounds.height();
    if (totalArea_) {
        double areaTop = columnBottom + kGap;
        contentHeight = std::max(contentHeight, areaTop + kTotalAreaHeight);
        totalArea_->setFrame({0, areaTop, bounds.width(), contentHeight - areaTop});
        totalLabel_->setFrame({0, kGap, bounds.width() - kTotalRightInset, kTotalHeight});
    }
    page_->setContentSize({bounds.width(), contentHeight});
}

double FeeBreakdownController::layoutColumn(double width) {
    double bottom = 0;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        bottom += gapsAbove_[i];
        cards_[i]->setFrame({0, bottom, width, cards_[i]->rowsHeight()});
        bottom += cards_[i]->rowsHeight();
    }
    return bottom;
}

}  // namespace fees
