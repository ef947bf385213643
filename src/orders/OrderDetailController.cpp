/*
 * Shows one order's detail as one of four views chosen from its state text: cancelled, new, with a
 * driver, or finished. On each appearance `chosenView` picks the view, and `requestDetail` fetches
 * the order with the edition's path and key. `detailAnswered` then replaces the whole build with
 * the matching cards, and the finished view adds a price bar and a star rating. All builds write
 * into the screen's shared fields, so `replaceBuild` clears them before each new build. The
 * edition's traits and hooks come from the subclass.
 */
#include "orders/OrderDetailController.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "orders/AssessViewController.h"
#include "orders/DetailHeadView.h"
#include "orders/DetailOrderView.h"
#include "orders/ReasonViewController.h"
#include "ui/Application.h"
#include "ui/BarButtonItem.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"
#include "ui/NavigationItem.h"

namespace orders {

namespace {

constexpr double kMargin = 10;
constexpr double kHeadHeight = 90;
constexpr double kCancelledCardHeight = 300;
constexpr double kNewOrderCardHeight = 260;
constexpr double kCostLineHeight = 44;
constexpr double kBarHeight = 50;
constexpr double kBarButtonWidth = 80;
constexpr double kBarButtonHeight = 40;
constexpr double kStarSide = 30;
constexpr int kHighestScore = 5;

// The states of an order with a driver besides the edition's accepted one, and those among them
// in which the trip is under way and can no longer be cancelled.
constexpr const char* kDriverStates[] = {"已出发", "已抵达", "服务中", "服务结束"};
constexpr const char* kUnderWayStates[] = {"服务中", "服务结束"};

// An absent state matches no text, because an empty optional compared with a value is never equal.
template <std::size_t N>
bool isAnyOf(const std::optional<std::string>& state, const char* const (&texts)[N]) {
    for (const char* text : texts) {
        if (state == text) {
            return true;
        }
    }
    return false;
}

ui::Size screenSize() {
    return ui::Application::shared().mainScreenBounds().size;
}

std::shared_ptr<ui::Button> barButton(const std::string& title, ui::Rect frame) {
    auto button = ui::Button::create(ui::ButtonType::Custom, frame);
    button->setTitle(title);
    button->setTitleColor(ui::Color::black());
    button->setCornerRadius(6);
    button->setBorderWidth(1);
    return button;
}

}  // namespace

OrderDetailController::OrderDetailController() {
    setTitle("订单详情");
}

// The order of checks matters: the cancelled state wins, then the edition's new state, then the
// accepted or any driver state. Any state none of these match is shown as finished.
OrderDetailController::OrderView OrderDetailController::chosenView() const {
    if (isState(kCancelledState)) {
        return OrderView::Cancelled;
    }
    if (isState(edition().newOrderState)) {
        return OrderView::NewOrder;
    }
    if (isState(edition().acceptedState) || isAnyOf(O_ORDERSTATUS, kDriverStates)) {
        return OrderView::Driver;
    }
    return OrderView::Finished;
}

bool OrderDetailController::isUnderWay() const {
    return isAnyOf(O_ORDERSTATUS, kUnderWayStates);
}

// Load and appearance.

void OrderDetailController::viewDidLoad() {
    common::ScreenChrome::styleGreenBar(*this);
    view()->setBackgroundColor(common::Theme::screenBackground());
}

void OrderDetailController::createNavButn() {
    common::ScreenChrome::installBackButton(*this, whileAlive([this] { backClick(); }));
    rightButton = ui::Button::create(ui::ButtonType::Custom, {0, 0, 80, 30});
    rightButton->setTitle("取消订单");
    rightButton->setTitleColor(ui::Color::white());
    rightButton->onTap(whileAlive([this](ui::Button&) { CancelClick(); }));
    // The edition decides the first visibility; `viewWillAppear` and `createNewOrderLabel` can
    // hide the button later but never show it again.
    rightButton->setHidden(!offersCancellation());
    navigationItem()->setRightBarButtonItem(ui::BarButtonItem::withCustomView(rightButton));
}

void OrderDetailController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
    appearing();
    OrderView chosen = chosenView();
    // A cancelled or finished order has nothing left to cancel.
    if (rightButton && (chosen == OrderView::Cancelled || chosen == OrderView::Finished)) {
        rightButton->setHidden(true);
    }
    // The request goes out on every appearance, so returning to the screen refreshes the order.
    switch (chosen) {
        case OrderView::Cancelled:
            getcancelreload(true);
            break;
        case OrderView::NewOrder:
            getcancelreload(false);
            break;
        case OrderView::Driver:
            getDriverReload();
            break;
        case OrderView::Finished:
            GetfinishDataLoad();
            break;
    }
}

void OrderDetailController::viewDidLayoutSubviews() {
    // A build fills whatever height the bar leaves the screen; the finished view scrolls in it.
    if (build_) {
        build_->setFrame(view()->bounds());
    }
    if (backScrollview) {
        ui::Size screen = screenSize();
        // The content is always 200 points taller than the screen, whatever the cards' real
        // bottom. On a 568-point screen, for example, the page scrolls through 768.
        backScrollview->setContentSize({screen.width, screen.height + 200});
    }
}

// The detail requests.

net::Parameters OrderDetailController::idParameters(const char* key) const {
    auto parameters = net::Parameters::object();
    // Without an id the key is left out, and the request goes without it.
    if (oId) {
        parameters[key] = *oId;
    }
    return parameters;
}

void OrderDetailController::getcancelreload(bool cancelled) {
    requestDetail(cancelled ? OrderView::Cancelled : OrderView::NewOrder);
}

void OrderDetailController::getDriverReload() {
    requestDetail(OrderView::Driver);
}

void OrderDetailController::GetfinishDataLoad() {
    requestDetail(OrderView::Finished);
}

void OrderDetailController::requestDetail(OrderView chosen) {
    const Edition& traits = edition();
    // The window-wide busy state shows for the cancelled and new views, for finished only when the
    // edition asks, and never for the driver view.
    bool busy = chosen == OrderView::Cancelled || chosen == OrderView::NewOrder ||
                (chosen == OrderView::Finished && traits.busyForFinishedView);
    // The cancelled and new views share the cancelled log label.
    const char* log = chosen == OrderView::Driver     ? traits.driverLog
                      : chosen == OrderView::Finished ? traits.finishedLog
                                                      : traits.cancelledLog;
    requests::ServiceCall::get(traits.detailPath, idParameters(traits.detailKey))
        .busy(busy ? requests::ServiceCall::Busy::Window : requests::ServiceCall::Busy::None)
        .failureAlert("系统错误")
        .logAnswer(log)
        .latestWins(details_)
        .send(*this,
              [chosen](OrderDetailController& screen, const requests::ServiceCall::Answer& answer) {
                  // `chosen` is captured by value, so the answer builds the view chosen when the
                  // request left, even if the state has changed since.
                  screen.detailAnswered(chosen, answer);
              });
}

void OrderDetailController::detailAnswered(OrderView chosen,
                                           const requests::ServiceCall::Answer& answer) {
    // Whatever comes is read as the order: an answer that is no record shows an empty card.
    DetailModel = models::Mapper::object<models::OrderDetailModel>(answer);
    // The cancelled and new views share one build, told apart by the flag. `showRating` must
    // follow `createfinishTbview`, because it fills the labels and stars that build has just made.
    switch (chosen) {
        case OrderView::Cancelled:
        case OrderView::NewOrder:
            createCancelOrderLabel(chosen == OrderView::Cancelled);
            break;
        case OrderView::Driver:
            createNewOrderLabel();
            break;
        case OrderView::Finished:
            createfinishTbview();
            showRating();
            break;
    }
}

// The builds.

void OrderDetailController::replaceBuild(std::shared_ptr<ui::View> build) {
    // Removing the old build keeps builds from piling up across appearances.
    if (build_) {
        build_->removeFromSuperview();
    }
    // Fields pointing into the old build are cleared, so a build that does not make them leaves
    // them null.
    cancelFee.reset();
    backScrollview.reset();
    priceLabel.reset();
    serviceButn.reset();
    pricedetailButn.reset();
    serviceLabel.reset();
    service = {};
    build_ = std::move(build);
    // Beneath whatever the screen shows over its build, such as a toast of the coupon row.
    view()->insertSubview(build_, 0);
}

std::shared_ptr<ui::View> OrderDetailController::newPlainBuild() {
    auto build = ui::View::create(view()->bounds());
    replaceBuild(build);
    return build;
}

double OrderDetailController::addDriverHead(ui::View& page) {
    auto head = DetailHeadView::create();
    head->setFrame({kMargin, kMargin, screenSize().width - 2 * kMargin, kHeadHeight});
    head->setBackgroundColor(ui::Color::white());
    page.addSubview(head);
    head->reloadDataText(DetailModel);
    // The head starts 10 down and is 90 tall, so it returns 100 for the next part to stack under.
    return head->frame().maxY();
}

double OrderDetailController::addCard(ui::View& page, double top, double height, int layout,
                                      const char* from) {
    auto card = DetailOrderView::create();
    card->setFrame({kMargin, top, screenSize().width - 2 * kMargin, height});
    card->setBackgroundColor(ui::Color::white());
    card->setCornerRadius(6);
    // Only the finished card passes an origin; the others leave the card's own value.
    if (from) {
        card->from = from;
    }
    page.addSubview(card);
    card->reloadDataText_AndorderType(DetailModel, layout);
    return card->frame().maxY();
}

void OrderDetailController::createCancelOrderLabel(bool cancelled) {
    auto page = newPlainBuild();
    // The cancelled card is 300 tall and the new-order card 260, so the cost line starts at 10 +
    // 300 + 10 = 320, or at 280.
    double cardBottom =
        addCard(*page, kMargin, cancelled ? kCancelledCardHeight : kNewOrderCardHeight,
                cancelled ? DetailOrderView::Cancelled : DetailOrderView::Plain);

    // An absent cost counts as none.
    std::string cost = DetailModel.O_AMOUNT.value_or("");
    cancelFee = ui::Label::create(
        ui::Rect{kMargin, cardBottom + kMargin, screenSize().width - 2 * kMargin, kCostLineHeight});
    cancelFee->setBackgroundColor(ui::Color::white());
    // An absent or empty cost hides the line and leaves it without text.
    cancelFee->setHidden(cost.empty());
    if (!cost.empty()) {
        cancelFee->setText("取消订单成本费:¥" + cost);
        foundation::Log::write("费用 ＝ " + cost);
    }
    page->addSubview(cancelFee);
}

void OrderDetailController::createNewOrderLabel() {
    auto page = newPlainBuild();
    double headBottom = addDriverHead(*page);
    addCard(*page, headBottom + kMargin, edition().driverCardHeight, DetailOrderView::Plain);
    // Once the trip is under way it can no longer be cancelled.
    if (rightButton && isUnderWay()) {
        rightButton->setHidden(true);
    }
}

void OrderDetailController::createfinishTbview() {
    ui::Size screen = screenSize();
    // The order is shown again after a coupon or a return to the screen: the page stays where
    // the person had scrolled it, instead of jumping back to its top.
    ui::Point scrolled = backScrollview ? backScrollview->contentOffset() : ui::Point{};
    auto page = ui::ScrollView::create({0, 0, screen.width, screen.height});
    page->setBackgroundColor(common::Theme::screenBackground());
    replaceBuild(page);
    backScrollview = page;
    // Called directly so that the new page gets its frame and content height now, not at the next
    // layout pass.
    viewDidLayoutSubviews();

    double headBottom = addDriverHead(*page);
    double cardBottom = addCard(*page, headBottom + kMargin, edition().finishedCardHeight,
                                DetailOrderView::Finished, edition().finishedCardFrom);
    double barTop = addBelowFinishedCard(*page, cardBottom);
    double barBottom = addFinishedBar(*page, barTop);
    addRating(*page, barBottom + kMargin);
    // The old offset is restored last, once the page holds all its parts.
    page->setContentOffset(scrolled);
}

double OrderDetailController::addBelowFinishedCard(ui::View& /*page*/, double cardBottom) {
    // Nothing is placed between the card and the bar here; the bar goes one margin below the card.
    return cardBottom + kMargin;
}

double OrderDetailController::addFinishedBar(ui::View& page, double top) {
    double width = screenSize().width;
    auto bar = ui::View::create({kMargin, top, width - 2 * kMargin, kBarHeight});
    bar->setBackgroundColor(ui::Color::white());
    page.addSubview(bar);
    priceLabel = ui::Label::create(ui::Rect{10, 10, edition().priceWidth, 30});
    priceLabel->setTextColor(common::Theme::green());
    bar->addSubview(priceLabel);
    // The rating button sits 110 from the right. On a 320-point screen it spans 210 to 290 in the
    // bar, and the fee button goes 100 further left, at 110.
    double rateLeft = width - 110;
    serviceButn = barButton("服务评价", {rateLeft, 5, kBarButtonWidth, kBarButtonHeight});
    serviceButn->onTap(whileAlive([this](ui::Button&) { serClick(); }));
    bar->addSubview(serviceButn);
    pricedetailButn = barButton(
        "费用明细", {rateLeft - kBarButtonWidth - 20, 5, kBarButtonWidth, kBarButtonHeight});
    pricedetailButn->onTap(whileAlive([this](ui::Button&) { feeClick(); }));
    bar->addSubview(pricedetailButn);
    return bar->frame().maxY();
}

void OrderDetailController::addRating(ui::View& page, double top) {
    serviceLabel = ui::Label::create("服务评价", {kMargin, top, 100, 30});
    serviceLabel->setTextColor(ui::Color::black());
    page.addSubview(serviceLabel);
    // The stars touch, each one star's width right of the one before.
    double starTop = serviceLabel->frame().maxY() + kMargin;
    for (std::size_t index = 0; index < service.size(); ++index) {
        // The first star sits one star's width past the margin, so the lefts run 40, 70, 100 and
        // on.
        double left = kMargin + kStarSide * static_cast<double>(index + 1);
        service[index] = ui::ImageView::create(ui::Image::named("favorite_press"));
        service[index]->setFrame({left, starTop, kStarSide, kStarSide});
        page.addSubview(service[index]);
    }
}

void OrderDetailController::showRating() {
    O_SCore = static_cast<int>(foundation::Text::integerValue(DetailModel.O_SCORE.value_or("")));
    // Only a score of 0 counts as unrated: the label and stars hide and the rating button shows.
    bool rated = O_SCore != 0;
    // A score outside one to five is still a rating: all five stars show.
    int starsShown = O_SCore >= 1 && O_SCore <= kHighestScore ? O_SCore : kHighestScore;
    // Needs the finished build made just before; after any other build these fields are null.
    serviceLabel->setHidden(!rated);
    for (std::size_t index = 0; index < service.size(); ++index) {
        // A score of 3 shows indices 0 to 2 and hides the rest.
        service[index]->setHidden(!rated || static_cast<int>(index) >= starsShown);
    }
    serviceButn->setHidden(rated);
    // An absent amount shows the bare "¥".
    priceLabel->setText("¥" + DetailModel.O_AMOUNT.value_or(""));
}

// The actions.

void OrderDetailController::serClick() {
    // The edition's guard runs before the rating screen is made and pushed.
    guardBeforeOpening();
    push(makeRating());
}

void OrderDetailController::feeClick() {
    guardBeforeOpening();
    push(makeFees());
}

void OrderDetailController::backClick() {
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

void OrderDetailController::openCancellation() {
    auto reason = ReasonViewController::create();
    reason->oId = oId;
    reason->isMarksType = edition().personal;
    // An absent booked time, type or state reaches the reason screen as the empty text.
    reason->O_BOOKEDTIME = O_BOOKEDTIME.value_or("");
    reason->O_SERVICETYPE = O_SERVICETYPE.value_or("");
    reason->O_ORDERSTATUS = O_ORDERSTATUS.value_or("");
    push(reason);
}

std::shared_ptr<ui::ViewController> OrderDetailController::makeRating() const {
    auto rating = AssessViewController::create();
    rating->oId = oId;
    rating->pushType = edition().personal;
    return rating;
}

void OrderDetailController::push(std::shared_ptr<ui::ViewController> screen) {
    // Nothing happens when the screen is outside a navigation stack or the made screen is null.
    if (auto navigation = navigationController(); navigation && screen) {
        navigation->push(std::move(screen), true);
    }
}

}  // namespace orders
