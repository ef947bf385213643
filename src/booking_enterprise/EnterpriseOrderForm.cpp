#include "booking_enterprise/EnterpriseOrderForm.h"

#include <utility>

#include "app/Session.h"
#include "booking_enterprise/BusRidViewController.h"
#include "booking_enterprise/UseCarReasonViewController.h"
#include "common/Common.h"
#include "common/ScreenChrome.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "net/Envelope.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/FirstResponder.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

namespace {
constexpr double kBarHeight = 64;
constexpr double kButtonHeight = 50;
constexpr double kFeePanelHeight = 100;
// Editing moves the form up over the keyboard, and back a little lower than it started.
constexpr double kEditingLift = -100;
constexpr double kAfterEditing = 60;

ui::Size screenSize() {
    return ui::Application::shared().mainScreenBounds().size;
}
}  // namespace

EnterpriseOrderForm::EnterpriseOrderForm(booking::OrderFormTraits traits)
    : traits_(std::move(traits)) {}

void EnterpriseOrderForm::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    common::ScreenChrome::styleGreenBar(*this);
    setTitle(traits_.title);
    view()->setBackgroundColor(common::Theme::screenBackground());
    user_ = OrderUser::current();
    estimate_ = booking::OrderEstimate::create(sharedAs<EnterpriseOrderForm>());
    if (traits_.guardsAtLoad) {
        runSessionGuard();
    }
    if (traits_.pricesTheOrder) {
        requestLevels();
    }
    postCityID();
    addNextButton();
    common::ScreenChrome::installPopBackButton(*this);
    layoutForm();
    panel_->timeLabel()->setText(defaultTime());
}

std::string EnterpriseOrderForm::defaultTime() const {
    return common::Common::postNowTime();
}

void EnterpriseOrderForm::extendPanel(OrderFormPanel&) {}

void EnterpriseOrderForm::layoutForm() {
    auto screen = screenSize();
    double width = screen.width;
    backScrollview_ =
        ui::ScrollView::create({0, 0, width, screen.height - kBarHeight - kButtonHeight});
    backScrollview_->setBackgroundColor(common::Theme::screenBackground());
    backScrollview_->setContentSize({width, screen.height + traits_.extraScrollHeight});
    view()->addSubview(backScrollview_);

    panel_ = OrderFormPanel::create(width, user_.name, user_.mobile);
    panel_->pickUpLabel()->setText(address);
    extendPanel(*panel_);
    panel_->setApproverShown(user_.needsApproval);
    backScrollview_->addSubview(panel_);
    wirePanel();
    if (traits_.pricesTheOrder) {
        addPricing(width, screen.height);
    }
    view()->bringSubviewToFront(*nextButton_);
}

void EnterpriseOrderForm::addPricing(double width, double screenHeight) {
    double pagerTop = panel_->frame().maxY();
    pager_ = booking::LevelPager::create(
        {0, pagerTop, width, booking::LevelPager::heightFor(screenHeight)});
    pager_->onPageTurned([this] { estimate_->measure(); });
    backScrollview_->addSubview(pager_);

    fees_ = booking::FeePanel::create(
        {10, pager_->frame().maxY() + 20, width - 20, kFeePanelHeight}, traits_.feeColumns);
    backScrollview_->addSubview(fees_);
}

void EnterpriseOrderForm::wirePanel() {
    panel_->riderRow()->onTap([this] { openPersonChooser(true); });
    panel_->approverRow()->onTap([this] { openPersonChooser(false); });
    panel_->timeRow()->onTap([this] { openTimePanel(); });
    auto self = std::weak_ptr<ui::TextFieldDelegate>(sharedAs<EnterpriseOrderForm>());
    panel_->itineraryField()->setDelegate(self);
    panel_->costCentreField()->setDelegate(self);
}

void EnterpriseOrderForm::addNextButton() {
    auto screen = screenSize();
    nextButton_ = ui::Button::create(ui::ButtonType::Custom,
                                     {0, screen.height - 110, screen.width, kButtonHeight});
    nextButton_->setTitle("下一步");
    nextButton_->setTitleColor(ui::Color::white());
    nextButton_->setBackgroundColor(common::Theme::green());
    nextButton_->onTap([this](ui::Button&) { nextClick(); });
    view()->addSubview(nextButton_);
}

// The level list

void EnterpriseOrderForm::requestLevels() {
    net::Parameters parameters = net::Parameters::object();
    user_.addCustomerId(parameters, "cId");
    parameters["servicetype"] = traits_.codes.levelList;
    parameters["bId"] = user_.businessId;
    common::ServiceCall::get(kLevelsPath, std::move(parameters))
        .busy(traits_.levelsBusy ? common::ServiceCall::Busy::Window
                                 : common::ServiceCall::Busy::None)
        .send(*this, &EnterpriseOrderForm::levelsAnswered, &EnterpriseOrderForm::levelsFailed);
}

void EnterpriseOrderForm::levelsAnswered(const common::ServiceCall::Answer& answer) {
    Mutadata = answer ? models::Mapper::list<models::RuleModel>(*answer)
                      : std::vector<models::RuleModel>{};
    if (Mutadata.empty()) {
        toast(traits_.noLevels);
    }
    pager_->setLevels(Mutadata);
    // The levels decide the estimate: one measured before they came is measured again.
    estimate_->measure();
}

void EnterpriseOrderForm::levelsFailed(const http::Error& error) {
    ui::AlertView::create(traits_.levelsFailureTitle, error.description(), {},
                          traits_.levelsFailureButton)
        ->show();
}

const std::string& EnterpriseOrderForm::refreshLevelId() {
    int page = pager_ ? pager_->page() : 0;
    if (page >= 0 && static_cast<std::size_t>(page) < Mutadata.size() &&
        Mutadata[static_cast<std::size_t>(page)].VL_ID) {
        VL_ID =
            foundation::Text::describe(net::Json(*Mutadata[static_cast<std::size_t>(page)].VL_ID));
    }
    return VL_ID;
}

// The located city

void EnterpriseOrderForm::postCityID() {
    common::ServiceCall::get(kCityIdPath, {{"name", City_Name}})
        .busy(common::ServiceCall::Busy::Window)
        .latestWins(cityIds_)
        .send(*this, &EnterpriseOrderForm::cityIdAnswered, &EnterpriseOrderForm::cityIdFailed);
}

void EnterpriseOrderForm::cityIdAnswered(const common::ServiceCall::Answer& answer) {
    const net::Json* value = net::Envelope::find(answer, "CityId");
    CityId = value ? std::optional<net::Json>(*value) : std::nullopt;
    if (!cityIsServed()) {
        toast(kCityNotServed);
    }
}

void EnterpriseOrderForm::cityIdFailed(const http::Error& error) {
    CityId.reset();
    ui::AlertView::create("提示", error.description(), {}, "知道了")->show();
}

bool EnterpriseOrderForm::cityIsServed() const {
    return CityId && net::Envelope::intValue(&*CityId) != 0;
}

std::string EnterpriseOrderForm::cityIdText() const {
    return CityId && !CityId->is_null() ? foundation::Text::describe(*CityId) : std::string();
}

// The estimate

std::optional<mapkit::DrivingRoutePlan> EnterpriseOrderForm::routeEnds() const {
    return routeBetween(yuyuelat, yuyuelng, mdLat, mdlng);
}

std::optional<mapkit::DrivingRoutePlan> EnterpriseOrderForm::routeBetween(
    const std::string& fromLat, const std::string& fromLng, const std::string& toLat,
    const std::string& toLng) {
    if (fromLat.empty() || fromLng.empty() || toLat.empty() || toLng.empty()) {
        return std::nullopt;
    }
    using foundation::Text;
    return mapkit::DrivingRoutePlan{{Text::doubleValue(fromLat), Text::doubleValue(fromLng)},
                                    {Text::doubleValue(toLat), Text::doubleValue(toLng)}};
}

std::optional<net::Parameters> EnterpriseOrderForm::estimateParameters(
    const booking::RouteFigures& route) {
    if (refreshLevelId().empty()) {
        toast("抱歉！没有车型，无法计算计费规则");
        return std::nullopt;
    }
    net::Parameters parameters = net::Parameters::object();
    parameters["VL_ID"] = VL_ID;
    parameters["C_ID"] = route.durationText();
    parameters["CT_ID"] = estimateCityId();
    if (traits_.businessIdPlace == booking::BusinessIdPlace::AfterCity) {
        parameters["B_ID"] = user_.businessId;
    }
    parameters["D_ID"] = route.distanceText();
    if (traits_.businessIdPlace == booking::BusinessIdPlace::AfterDistance) {
        parameters["B_ID"] = user_.businessId;
    }
    parameters["O_BOOKEDTIME"] = panel_->timeLabel()->text();
    parameters["O_BOOKINGLAT"] = latitude;
    parameters["O_BOOKINGLONG"] = longtitude;
    parameters["O_ORDERLAT"] = mdLat;
    parameters["O_ORDERLONG"] = mdlng;
    parameters["O_SERVICETYPE"] = traits_.codes.estimate;
    if (traits_.businessIdPlace == booking::BusinessIdPlace::Last) {
        parameters["B_ID"] = user_.businessId;
    }
    return parameters;
}

void EnterpriseOrderForm::estimateChanged(const models::AmountModel* estimate) {
    if (!estimate) {
        fees_->reset();
        return;
    }
    std::vector<std::optional<std::string>> values{estimate->BaseFee, estimate->OvertimeFee,
                                                   estimate->OvermileFee, estimate->BackFee};
    fees_->setValues(values);
    if (!estimate_->isPresent()) {
        toast(traits_.noBillingRule);
    }
}

// Choosing the rider or the approver

void EnterpriseOrderForm::openPersonChooser(bool rider) {
    auto chooser = BusRidViewController::create();
    chooser->isMark = rider;
    chooser->delegate = sharedAs<EnterpriseOrderForm>();
    if (auto navigation = navigationController()) {
        navigation->push(chooser, true);
    }
}

void EnterpriseOrderForm::loadName_andTelphone_andindexRow(const std::string& name,
                                                           const std::string& telephone,
                                                           std::int64_t row) {
    bool rider = row == 0;
    (rider ? panel_->riderNameLabel() : panel_->approverNameLabel())->setText(name);
    (rider ? panel_->riderPhoneLabel() : panel_->approverPhoneLabel())->setText(telephone);
}

// The booking time

void EnterpriseOrderForm::openTimePanel() {
    if (timePanel_) {
        return;
    }
    timePanel_ = booking::TimePanel::show([this](const std::string& time) { timePicked(time); },
                                          [this] { timeConfirmed(); });
    if (timePanel_) {
        view()->setAlpha(0.3);
    }
}

void EnterpriseOrderForm::timeConfirmed() {
    std::string before = panel_->timeLabel()->text();
    closeTimePanel();
    confirmTime();
    // The estimate was priced for the earlier time (a night fee, for one).
    if (panel_->timeLabel()->text() != before) {
        estimate_->timeChanged();
    }
}

void EnterpriseOrderForm::timePicked(const std::string& time) {
    dateTime_ = time;
}

void EnterpriseOrderForm::confirmTime() {
    std::string now = common::Common::postNowTime();
    panel_->timeLabel()->setText(now);
    int order = common::Common::compareOneDay_withAnotherDay(dateTime_, now);
    if (order > 0) {
        panel_->timeLabel()->setText(dateTime_);
    } else if (order < 0) {
        alert("您须选择大于当前时间后的时间");
    }
}

void EnterpriseOrderForm::closeTimePanel() {
    if (timePanel_) {
        timePanel_->dismiss();
        timePanel_.reset();
    }
    view()->setAlpha(1);
}

void EnterpriseOrderForm::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    closeTimePanel();
}

// The text fields

void EnterpriseOrderForm::textFieldDidBeginEditing(ui::TextField&) {
    auto screen = screenSize();
    view()->setFrame({0, kEditingLift, screen.width, screen.height});
}

void EnterpriseOrderForm::textFieldDidEndEditing(ui::TextField&) {
    auto screen = screenSize();
    view()->setFrame({0, kAfterEditing, screen.width, screen.height});
}

bool EnterpriseOrderForm::textFieldShouldReturn(ui::TextField&) {
    ui::FirstResponder::endEditing(*view(), true);
    return true;
}

// Going on

void EnterpriseOrderForm::nextClick() {
    // A field still being edited gives its text to the order, as the keyboard closing would.
    ui::FirstResponder::endEditing(*view(), true);
    if (!formChecksPass()) {
        return;
    }
    net::Parameters parameters = net::Parameters::object();
    user_.addCustomerId(parameters, "cId");
    common::ServiceCall::get(kOpenOrderPath, std::move(parameters))
        .busy(traits_.openOrderBusy ? common::ServiceCall::Busy::Window
                                    : common::ServiceCall::Busy::None)
        .failureAlert("系统错误")
        .refuseWhileInFlight(openOrders_)
        .send(*this, &EnterpriseOrderForm::openOrderAnswered);
}

void EnterpriseOrderForm::openOrderAnswered(const common::ServiceCall::Answer& answer) {
    if (net::Envelope::code(answer) != 1) {
        alert("您当前存在未接订单,请先取消后再重新下单!");
        return;
    }
    // The person may have left the form meanwhile; the order then goes on from nowhere.
    if (!isTopScreen()) {
        foundation::Log::write("订单表单已不在最上层，不再进入用车事由");
        return;
    }
    if (traits_.guardsAtHandOver) {
        runSessionGuard();
    }
    refreshLevelId();
    auto messdic = orderDictionary();
    foundation::Log::write("下单参数 ＝ " + messdic.dump());
    handOver(std::move(messdic));
}

void EnterpriseOrderForm::handOver(net::Parameters messdic) {
    auto reason = UseCarReasonViewController::create();
    reason->messdic = std::move(messdic);
    if (traits_.pricesTheOrder) {
        handOnEstimate(reason->handedOn);
    }
    navigationController()->push(reason, true);
}

void EnterpriseOrderForm::handOnEstimate(booking::HandedOnValues& values) const {
    values.O_SERVICETYPE = traits_.codes.handedOn;
    values.VL_ID = VL_ID;
    if (const auto& route = estimate_->route()) {
        values.distance = route->distanceText();
        values.duration = route->durationText();
    }
    if (const auto& amount = estimate_->amountModel()) {
        values.takeEstimate(*amount);
    }
}

bool EnterpriseOrderForm::isTopScreen() {
    auto navigation = navigationController();
    return navigation && navigation->topViewController().get() == this;
}

OrderFields EnterpriseOrderForm::orderFields() {
    OrderFields fields;
    fields.levelId = refreshLevelId();
    fields.cityId = cityIdText();
    fields.riderName = panel_->riderNameLabel()->text();
    fields.riderPhone = panel_->riderPhoneLabel()->text();
    fields.serviceType = traits_.codes.order;
    fields.bookedTime = panel_->timeLabel()->text();
    fields.placeAddress = nowAddress;
    fields.placeLongitude = longtitude;
    fields.placeLatitude = latitude;
    fields.pickUpAddress = panel_->pickUpLabel()->text();
    fields.pickUpLongitude = yuyuelng;
    fields.pickUpLatitude = yuyuelat;
    fields.destinationAddress = panel_->destinationLabel()->text();
    fields.destinationLatitude = mdLat;
    fields.destinationLongitude = mdlng;
    fields.approverName = panel_->approverNameLabel()->text();
    fields.approverPhone = panel_->approverPhoneLabel()->text();
    fields.itinerary = panel_->itineraryField()->text();
    fields.costCentre = panel_->costCentreField()->text();
    return fields;
}

void EnterpriseOrderForm::runSessionGuard() {
    common::Common::lgoutGetLoad(app::Session::loginRecordId(app::Edition::Enterprise));
}

void EnterpriseOrderForm::toast(const std::string& message) {
    common::SmartUI::showMessage_View(message, *view());
}

void EnterpriseOrderForm::alert(const std::string& message) {
    ui::AlertView::create("提示", message, {}, "知道了")->show();
}

}  // namespace booking_enterprise
