/*
 * Implements the shared order form. `viewDidLoad` creates the estimate with the form as its host,
 * sets up the reservation rule, asks for the level list when the form prices orders, then lays out
 * the scroll view, rows, pager, fee columns and the button. Level answers fill `Mutadata` and the
 * pager and start a fresh measurement. Place changes and page turns also start one, while a
 * confirmed new time only asks the estimate again. The button ends editing, runs the form's
 * checks, then the open-order request, and submits the order dictionary only when that answers
 * with code 1 and the form is still the top screen.
 */
#include "booking/OrderForm.h"

#include <utility>

#include "common/Common.h"
#include "common/ScreenChrome.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "foundation/Date.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "net/Envelope.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/FirstResponder.h"
#include "ui/NavigationController.h"

namespace booking {

namespace {
// The button's top sits 110 points above the screen's bottom, whatever its height.
constexpr double kButtonTopFromBottom = 110;
constexpr double kFeeColumnsHeight = 100;
// Editing moves the form up over the keyboard, and back a little lower than it started.
constexpr double kEditingLift = -100;
constexpr double kAfterEditing = 60;

ui::Size screenSize() {
    return ui::Application::shared().mainScreenBounds().size;
}
}  // namespace

OrderForm::OrderForm(OrderFormTraits traits) : traits_(std::move(traits)) {}

void OrderForm::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    common::ScreenChrome::styleGreenBar(*this);
    setTitle(traits_.title);
    view()->setBackgroundColor(common::Theme::screenBackground());
    // Created first because `levelsAnswered` and the pager's page-turn callback both call
    // `estimate_->measure()`. `create` takes the form as a weak host, so the estimate does not
    // keep the form alive.
    estimate_ = OrderEstimate::create(sharedAs<OrderForm>(), paths().pricing);
    if (traits_.bookingTime == BookingTime::Reservation) {
        // Must exist before the last line of this method, since `defaultTime` reads
        // `reservation_->nowTime()` for reservation forms.
        reservation_.emplace(foundation::Date::now());
    }
    if (traits_.pricesTheOrder) {
        // Same condition as `addPricing`, so on these forms `levelsAnswered` finds a pager to
        // fill.
        requestLevels();
    }
    // The button is made before `layoutForm`, whose last step brings `*nextButton_` to the front.
    addSubmitButton();
    common::ScreenChrome::installPopBackButton(*this);
    layoutForm();
    // `rows_` exists only once `layoutForm` has run.
    rows_->timeLabel()->setText(defaultTime());
}

// AnHourAhead gives the time an hour on, Reservation the rule's current time. Now and FromNowOn
// break out of the switch to the current minute, and so would any other value.
std::string OrderForm::defaultTime() const {
    switch (traits_.bookingTime) {
        case BookingTime::AnHourAhead:
            return common::Common::postOneHourTime();
        case BookingTime::Reservation:
            return reservation_->nowTime();
        case BookingTime::Now:
        case BookingTime::FromNowOn:
            break;
    }
    return common::Common::postNowTime();
}

// No extra rows by default.
void OrderForm::extendRows(OrderFormRows&) {}

void OrderForm::layoutForm() {
    auto screen = screenSize();
    double width = screen.width;
    // The page is cut by `pageCut` while the content is `extraScrollHeight` taller than the
    // screen, so it scrolls by both together: with a 667 screen, a cut of 64 and an extra 100, the
    // frame is 603 high, the content 767, and it scrolls 164.
    backScrollview_ = ui::ScrollView::create({0, 0, width, screen.height - traits_.pageCut});
    backScrollview_->setBackgroundColor(common::Theme::screenBackground());
    backScrollview_->setContentSize({width, screen.height + traits_.extraScrollHeight});
    view()->addSubview(backScrollview_);

    rows_ = makeRows(width);
    // The pick-up row starts out showing `address`.
    rows_->pickUpLabel()->setText(address);
    // Runs before the pager is placed, because the pager's top is taken from the rows' frame.
    extendRows(*rows_);
    backScrollview_->addSubview(rows_);
    wireRows();
    // Forms that price nothing get no pager and no fee columns, so `pager_` and `fees_` stay
    // empty.
    if (traits_.pricesTheOrder) {
        addPricing(width, screen.height);
    }
    view()->bringSubviewToFront(*nextButton_);
}

void OrderForm::addPricing(double width, double screenHeight) {
    // The pager sits right under the rows. The fee columns go 20 below it, inset 10 on each side:
    // on a 375-wide screen they start at x 10 and are 355 wide.
    double pagerTop = rows_->frame().maxY();
    pager_ = LevelPager::create({0, pagerTop, width, LevelPager::heightFor(screenHeight)});
    // Each level prices differently, so turning to another level measures again.
    pager_->onPageTurned([this] { estimate_->measure(); });
    backScrollview_->addSubview(pager_);

    fees_ = FeeColumns::create({10, pager_->frame().maxY() + 20, width - 20, kFeeColumnsHeight},
                               traits_.feeColumns);
    backScrollview_->addSubview(fees_);
}

void OrderForm::wireRows() {
    rows_->timeRow()->onTap([this] { openTimePanel(); });
}

void OrderForm::addSubmitButton() {
    auto screen = screenSize();
    const auto& look = traits_.submitButton;
    // The button is inset by `look.inset` on both sides: a 375 screen with inset 15 gives a
    // 345-wide button at x 15.
    nextButton_ = ui::Button::create(ui::ButtonType::Custom,
                                     {look.inset, screen.height - kButtonTopFromBottom,
                                      screen.width - 2 * look.inset, look.height});
    nextButton_->setTitle(look.title);
    nextButton_->setTitleColor(ui::Color::white());
    nextButton_->setBackgroundColor(common::Theme::green());
    // A radius of 0 or less leaves the button's corners as they are.
    if (look.cornerRadius > 0) {
        nextButton_->setCornerRadius(look.cornerRadius);
    }
    nextButton_->onTap([this](ui::Button&) { nextClick(); });
    view()->addSubview(nextButton_);
}

// The level list

void OrderForm::requestLevels() {
    // This stays false until an answer comes, and also after a failure, since `levelsFailed` does
    // not set it.
    levelsCurrent_ = false;
    // `latestWins(levels_)` ignores answers to earlier level requests. The busy indicator covers
    // the window only when the traits ask for it.
    requests::ServiceCall::get(paths().levels, levelParameters())
        .busy(traits_.levelsBusy ? requests::ServiceCall::Busy::Window
                                 : requests::ServiceCall::Busy::None)
        .latestWins(levels_)
        .send(*this, &OrderForm::levelsAnswered, &OrderForm::levelsFailed);
}

void OrderForm::levelsAnswered(const requests::ServiceCall::Answer& answer) {
    // An answer without a payload counts as an empty list, so the `noLevels` toast shows.
    Mutadata = answer ? models::Mapper::list<models::RuleModel>(*answer)
                      : std::vector<models::RuleModel>{};
    levelsCurrent_ = true;
    levelsArrived();
    if (Mutadata.empty()) {
        toast(traits_.noLevels);
    }
    pager_->setLevels(Mutadata);
    // The levels decide the estimate: one measured before they came is measured again.
    estimate_->measure();
}

void OrderForm::levelsFailed(const http::Error& error) {
    // `Mutadata` and `levelsCurrent_` are left as they were.
    ui::AlertView::create(traits_.levelsFailureTitle, error.description(), {},
                          traits_.levelsFailureButton)
        ->show();
}

void OrderForm::levelsArrived() {}

const std::string& OrderForm::refreshLevelId() {
    // Without a pager, page 0 is read. A page outside the list (page 3 of 3 levels), or a level
    // without `VL_ID`, keeps the earlier `VL_ID`. Otherwise the id is turned into text through
    // `net::Json`.
    int page = pager_ ? pager_->page() : 0;
    if (page >= 0 && static_cast<std::size_t>(page) < Mutadata.size() &&
        Mutadata[static_cast<std::size_t>(page)].VL_ID) {
        VL_ID =
            foundation::Text::describe(net::Json(*Mutadata[static_cast<std::size_t>(page)].VL_ID));
    }
    return VL_ID;
}

// The estimate

std::optional<mapkit::DrivingRoutePlan> OrderForm::routeEnds() const {
    // Pick-up `yuyuelat`/`yuyuelng` to destination `mdLat`/`mdlng`, each given latitude first.
    return routeBetween(yuyuelat, yuyuelng, mdLat, mdlng);
}

std::optional<mapkit::DrivingRoutePlan> OrderForm::routeBetween(const std::string& fromLat,
                                                                const std::string& fromLng,
                                                                const std::string& toLat,
                                                                const std::string& toLng) {
    if (fromLat.empty() || fromLng.empty() || toLat.empty() || toLng.empty()) {
        return std::nullopt;
    }
    using foundation::Text;
    return mapkit::DrivingRoutePlan{{Text::doubleValue(fromLat), Text::doubleValue(fromLng)},
                                    {Text::doubleValue(toLat), Text::doubleValue(toLng)}};
}

void OrderForm::estimateChanged(const models::AmountModel* estimate) {
    // A null estimate means none holds any more: the fee columns go back to zero.
    if (!estimate) {
        fees_->reset();
        return;
    }
    // Column order: base, overtime, overmile, back fee.
    fees_->setValues(
        {estimate->BaseFee, estimate->OvertimeFee, estimate->OvermileFee, estimate->BackFee});
}

FormCheck OrderForm::estimateCheck() {
    // The check fails whenever `isPresent` is false, so a zero fee and a refusal (a negative fee)
    // both show the `noEstimate` toast.
    return {[this] { return !estimate_->isPresent(); }, traits_.noEstimate,
            FormCheck::Notice::Toast};
}

Trip OrderForm::trip() {
    Trip trip;
    // The level is read from the page on screen now, not from when it was last measured.
    trip.levelId = refreshLevelId();
    trip.personName = rows_->personNameLabel()->text();
    trip.personPhone = rows_->personPhoneLabel()->text();
    trip.serviceType = traits_.codes.order;
    trip.bookedTime = rows_->timeLabel()->text();
    // The place fields are where the device is, kept apart from the pick-up below.
    trip.placeAddress = nowAddress;
    trip.placeLongitude = longtitude;
    trip.placeLatitude = latitude;
    trip.pickUpAddress = rows_->pickUpLabel()->text();
    trip.pickUpLongitude = yuyuelng;
    trip.pickUpLatitude = yuyuelat;
    trip.destinationAddress = rows_->destinationLabel()->text();
    trip.destinationLatitude = mdLat;
    trip.destinationLongitude = mdlng;
    return trip;
}

TripEstimate OrderForm::tripEstimate() {
    TripEstimate estimate;
    estimate.levelId = refreshLevelId();
    estimate.bookedTime = rows_->timeLabel()->text();
    estimate.bookingLatitude = latitude;
    estimate.bookingLongitude = longtitude;
    estimate.destinationLatitude = mdLat;
    estimate.destinationLongitude = mdlng;
    estimate.serviceType = traits_.codes.estimate;
    return estimate;
}

void OrderForm::handOnEstimate(HandedOnValues& values) const {
    values.O_SERVICETYPE = traits_.codes.handedOn;
    // This method is const, so `VL_ID` is sent as last refreshed.
    values.VL_ID = VL_ID;
    // Distance and duration are added only while a route holds, and the estimate only while its
    // answer holds. The total may still be none.
    if (const auto& route = estimate_->route()) {
        values.distance = route->distanceText();
        values.duration = route->durationText();
    }
    if (const auto& amount = estimate_->amountModel()) {
        values.takeEstimate(*amount, estimate_->total());
    }
}

// The booking time

void OrderForm::openTimePanel() {
    // A second tap while the panel is open does nothing.
    if (timePanel_) {
        return;
    }
    timePanel_ = TimePanel::show([this](const std::string& time) { timePicked(time); },
                                 [this] { timeConfirmed(); });
    // `show` may give no panel, and then the form is not dimmed.
    if (timePanel_) {
        view()->setAlpha(0.3);
    }
}

void OrderForm::timeConfirmed() {
    // The label is compared before and after because `confirmTime` may refuse the time and leave
    // it unchanged. In that case the estimate is not asked again.
    std::string before = rows_->timeLabel()->text();
    // The panel closes whether or not the time is then accepted.
    closeTimePanel();
    confirmTime();
    // The estimate was priced for the earlier time (a night fee, for one).
    if (rows_->timeLabel()->text() != before) {
        estimate_->timeChanged();
    }
}

void OrderForm::timePicked(const std::string& time) {
    dateTime_ = time;
    // A picked time is kept in `dateTime_` even when the reservation rule refuses it.
    if (reservation_ && !reservation_->pick(time)) {
        alert(traits_.outsideReservationHours);
    }
}

void OrderForm::confirmTime() {
    if (reservation_) {
        // A refused reservation time alerts and leaves the label as it was.
        if (!reservation_->confirmable()) {
            alert(ReservationTimeRule::kBeforePreset);
            return;
        }
        rows_->timeLabel()->setText(reservation_->dateTime());
        return;
    }
    bool fromNowOn = traits_.bookingTime == BookingTime::FromNowOn;
    std::string now = common::Common::postNowTime();
    // A negative result means the picked time is before now. For FromNowOn, an earlier time alerts
    // and leaves the label, while an equal or later one is taken. For the others, an earlier time
    // shows now plus the alert, an equal one shows now, and a later one is taken.
    int order = common::Common::compareOneDay_withAnotherDay(dateTime_, now);
    if (order < 0) {
        if (!fromNowOn) {
            rows_->timeLabel()->setText(now);
        }
        alert("您须选择大于当前时间后的时间");
        return;
    }
    rows_->timeLabel()->setText(order > 0 || fromNowOn ? dateTime_ : now);
}

void OrderForm::closeTimePanel() {
    if (timePanel_) {
        // The panel is dropped so that `openTimePanel` can open a new one. The alpha is reset even
        // when no panel was open.
        timePanel_->dismiss();
        timePanel_.reset();
    }
    view()->setAlpha(1);
}

void OrderForm::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    // A form shown again finds no panel open and no dimming.
    closeTimePanel();
}

// The text fields

void OrderForm::textFieldDidBeginEditing(ui::TextField&) {
    auto screen = screenSize();
    // While a field is edited the view moves to y -100, and to 60 afterwards.
    view()->setFrame({0, kEditingLift, screen.width, screen.height});
}

void OrderForm::textFieldDidEndEditing(ui::TextField&) {
    auto screen = screenSize();
    view()->setFrame({0, kAfterEditing, screen.width, screen.height});
}

bool OrderForm::textFieldShouldReturn(ui::TextField&) {
    // Forcing the end of editing closes the keyboard.
    ui::FirstResponder::endEditing(*view(), true);
    return true;
}

// Going on

bool OrderForm::formChecksPass() {
    auto checks = formChecks();
    // Only the first failing check, in `formChecks` order, is told: by toast or alert as its
    // notice says, then its `then` runs.
    const FormCheck* failed = FormCheck::firstFailing(checks);
    if (!failed) {
        return true;
    }
    if (failed->notice == FormCheck::Notice::Toast) {
        toast(failed->message);
    } else {
        alert(failed->message);
    }
    if (failed->then) {
        failed->then();
    }
    return false;
}

bool OrderForm::submitInFlight() const {
    // Forms that post the order themselves override this.
    return false;
}

bool OrderForm::goingOn() const {
    return openOrders_.inFlight() || submitInFlight();
}

void OrderForm::nextClick() {
    // One check and one submission per order: taps while they are on their way do nothing, as
    // the indicator over the window is not counted and may already be gone.
    if (goingOn()) {
        return;
    }
    // A field still being edited gives its text to the order, as the keyboard closing would.
    ui::FirstResponder::endEditing(*view(), true);
    // Some forms close an open time panel before checking.
    if (traits_.closesTimePanelFirst) {
        closeTimePanel();
    }
    if (!formChecksPass()) {
        return;
    }
    // `refuseWhileInFlight(openOrders_)` is what `goingOn` reads. A failed request shows "系统错误".
    requests::ServiceCall::get(paths().openOrder, openOrderParameters())
        .busy(traits_.openOrderBusy ? requests::ServiceCall::Busy::Window
                                    : requests::ServiceCall::Busy::None)
        .failureAlert("系统错误")
        .refuseWhileInFlight(openOrders_)
        .send(*this, &OrderForm::openOrderAnswered);
}

void OrderForm::openOrderAnswered(const requests::ServiceCall::Answer& answer) {
    // Any code other than 1 means an open order stands in the way.
    if (net::Envelope::code(answer) != 1) {
        alert(kOpenOrderRefused);
        return;
    }
    // The person may have left the form meanwhile; the order then goes on from nowhere.
    if (!isTopScreen()) {
        foundation::Log::write("订单表单已不在最上层，不再继续下单");
        return;
    }
    // Refreshes `VL_ID` so it matches the page shown when the dictionary is built.
    refreshLevelId();
    submit(orderDictionary());
}

bool OrderForm::pushChooser(std::shared_ptr<ui::ViewController> chooser) {
    // Outside a navigation controller nothing is pushed and false comes back.
    auto navigation = navigationController();
    if (!navigation) {
        return false;
    }
    navigation->push(std::move(chooser), true);
    return true;
}

FormCheck OrderForm::pickUpCheck(FormCheck::Notice notice) {
    return {[this] { return rows_->pickUpLabel()->text().empty(); }, "乘车地址为空", notice};
}

FormCheck OrderForm::destinationCheck(FormCheck::Notice notice) {
    // The destination row holds `kNoDestination` until a place is chosen and again after
    // `clearPlaces`, and that same text is the message.
    return {[this] { return rows_->destinationLabel()->text() == OrderFormRows::kNoDestination; },
            OrderFormRows::kNoDestination, notice};
}

bool OrderForm::isTopScreen() {
    auto navigation = navigationController();
    // False outside a navigation, or when another screen is on top.
    return navigation && navigation->topViewController().get() == this;
}

void OrderForm::toast(const std::string& message) {
    common::SmartUI::showMessage_View(message, *view());
}

void OrderForm::alert(const std::string& message) {
    ui::AlertView::create("提示", message, {}, "知道了")->show();
}

void OrderForm::showPickUp(const std::string& place, const std::string& lat,
                           const std::string& lng) {
    yuyuelat = lat;
    yuyuelng = lng;
    rows_->pickUpLabel()->setText(place);
}

void OrderForm::clearPlaces(const std::string& pickUpPrompt) {
    // The empty coordinates make `routeEnds` give none. The estimate is then dropped without
    // measuring.
    showPickUp(pickUpPrompt, {}, {});
    showDestination(OrderFormRows::kNoDestination, {}, {});
    estimate_->invalidate();
}

void OrderForm::takePlaceIn(const ChosenCity& city, const std::optional<std::string>& placeCity,
                            bool pickUp, const std::string& place, const std::string& lat,
                            const std::string& lng, const std::string& refusal) {
    // A refused place changes neither the row nor the estimate.
    if (!city.holds(placeCity)) {
        alert(refusal);
        return;
    }
    if (pickUp) {
        showPickUp(place, lat, lng);
    } else {
        showDestination(place, lat, lng);
    }
    // Either end changing drops the old estimate at once and measures again.
    estimate_->measure();
}

void OrderForm::showDestination(const std::string& place, const std::string& lat,
                                const std::string& lng) {
    mdLat = lat;
    mdlng = lng;
    rows_->destinationLabel()->setText(place);
}

}  // namespace booking
