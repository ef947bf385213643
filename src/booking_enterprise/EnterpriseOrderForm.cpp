/*
 * Implements the enterprise order form on the shared one. On load it takes the current enterprise
 * user, may run the session guard, lets the base load, then asks for the located city's id. That
 * id decides whether the city is served and fills "CT_ID" and the order's city. The traits choose
 * when the guard runs. Rider and approver choices come back into the rows' labels, which
 * `orderFields` reads for the dictionary that `submit` passes to the reason step.
 */
#include "booking_enterprise/EnterpriseOrderForm.h"

#include <utility>

#include "app/Session.h"
#include "booking_enterprise/BusRidViewController.h"
#include "booking_enterprise/UseCarReasonViewController.h"
#include "common/Common.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "net/Describe.h"
#include "net/Envelope.h"
#include "places/CityIds.h"
#include "places/CurrentPositionController.h"
#include "places/NowAddressViewController.h"
#include "ui/AlertView.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

const EnterpriseOrderForm::Paths EnterpriseOrderForm::kPaths{
    "Order/GetVehcLevelList",
    {"Order/GetAMOUNT", &models::AmountModel::O_AMOUNT},
    "Order/GetOrderToCid"};

EnterpriseOrderForm::EnterpriseOrderForm(booking::OrderFormTraits traits,
                                         EnterpriseFormTraits enterprise)
    : booking::OrderForm(std::move(traits)), enterprise_(enterprise) {}

void EnterpriseOrderForm::viewDidLoad() {
    // Set before the base load, since the overrides here that build the rows and requests read
    // `user_`.
    user_ = OrderUser::current();
    if (enterprise_.guardsAtLoad) {
        runSessionGuard();
    }
    booking::OrderForm::viewDidLoad();
    // The city id is asked only after the base load. Until it answers, `CityId` is empty and the
    // city counts as not served.
    postCityID();
}

net::Parameters EnterpriseOrderForm::levelParameters() const {
    net::Parameters parameters = net::Parameters::object();
    user_.addCustomerId(parameters, "cId");
    parameters["servicetype"] = traits().codes.levelList;
    parameters["bId"] = user_.businessId;
    return parameters;
}

net::Parameters EnterpriseOrderForm::openOrderParameters() const {
    net::Parameters parameters = net::Parameters::object();
    user_.addCustomerId(parameters, kTripKeys.user);
    return parameters;
}

// The rows

std::shared_ptr<booking::OrderFormRows> EnterpriseOrderForm::makeRows(double width) {
    // Kept as the enterprise type so its extra rows can be wired and read. The approver row stays
    // hidden unless the user needs approval.
    rows_ = EnterpriseFormRows::create(width, user_.name, user_.mobile);
    rows_->setApproverShown(user_.needsApproval);
    return rows_;
}

void EnterpriseOrderForm::wireRows() {
    booking::OrderForm::wireRows();
    rows_->riderRow()->onTap([this] { openPersonChooser(true); });
    rows_->approverRow()->onTap([this] { openPersonChooser(false); });
    // The fields get a weak delegate, so they do not keep the form alive.
    auto self = std::weak_ptr<ui::TextFieldDelegate>(sharedAs<EnterpriseOrderForm>());
    rows_->itineraryField()->setDelegate(self);
    rows_->costCentreField()->setDelegate(self);
}

// The located city

void EnterpriseOrderForm::postCityID() {
    requests::ServiceCall::get(kCityIdPath, {{"name", City_Name}})
        .busy(requests::ServiceCall::Busy::Window)
        .latestWins(cityIds_)
        .send(*this, &EnterpriseOrderForm::cityIdAnswered, &EnterpriseOrderForm::cityIdFailed);
}

void EnterpriseOrderForm::cityIdAnswered(const requests::ServiceCall::Answer& answer) {
    const net::Json* value = net::Envelope::find(answer, "CityId");
    // An answer without "CityId" clears the id, so the city then counts as not served.
    CityId = value ? std::optional<net::Json>(*value) : std::nullopt;
    places::CityIds::remember(City_Name, cityIdText());
    if (!cityIsServed()) {
        toast(kCityNotServed);
    }
}

void EnterpriseOrderForm::cityIdFailed(const http::Error& error) {
    // A failed request also clears any earlier id.
    CityId.reset();
    ui::AlertView::create("提示", error.description(), {}, "知道了")->show();
}

bool EnterpriseOrderForm::cityIsServed() const {
    // An answered id whose integer value is 0 is not served, nor is a missing one.
    return CityId && net::Envelope::intValue(&*CityId) != 0;
}

std::string EnterpriseOrderForm::cityIdText() const {
    // A JSON null gives an empty text, the same as no answer.
    return CityId && !CityId->is_null() ? foundation::Text::describe(*CityId) : std::string();
}

// The estimate

std::optional<net::Parameters> EnterpriseOrderForm::estimateParameters(
    const booking::RouteFigures& route) {
    // Without a vehicle level there is nothing to price, so no request is built.
    if (refreshLevelId().empty()) {
        toast("抱歉！没有车型，无法计算计费规则");
        return std::nullopt;
    }
    booking::TripEstimate estimate = tripEstimate();
    estimate.cityId = estimateCityId();
    // The company id goes where the traits say; AfterCity puts "B_ID" right after "CT_ID".
    estimate.ownKey = {"B_ID", user_.businessId, enterprise_.businessIdPlace};
    return estimate.parameters(kTripKeys, route);
}

void EnterpriseOrderForm::estimateChanged(const models::AmountModel* estimate) {
    booking::OrderForm::estimateChanged(estimate);
    // The toast shows only for an answered estimate that the form does not hold as present; a null
    // answer draws none.
    if (estimate && !this->estimate()->isPresent()) {
        toast(traits().noBillingRule);
    }
}

// Choosing the rider, the approver or the city

void EnterpriseOrderForm::openPersonChooser(bool rider) {
    if (enterprise_.guardsBeforeChoosers) {
        runSessionGuard();
    }
    auto chooser = BusRidViewController::create();
    chooser->isMark = rider;
    chooser->delegate = sharedAs<EnterpriseOrderForm>();
    pushChooser(chooser);
}

void EnterpriseOrderForm::openAddressPicker(bool pickUp, std::optional<std::string> city) {
    if (enterprise_.guardsBeforeChoosers) {
        runSessionGuard();
    }
    auto picker = places::NowAddressViewController::create();
    picker->ismark = pickUp;
    picker->chooiceCityName = std::move(city);
    picker->delegate = sharedAs<EnterpriseOrderForm>();
    pushChooser(picker);
}

void EnterpriseOrderForm::loadName_andTelphone_andindexRow(const std::string& name,
                                                           const std::string& telephone,
                                                           std::int64_t row) {
    // Row 0 is the rider; any other value fills the approver labels.
    bool rider = row == 0;
    (rider ? rows_->riderNameLabel() : rows_->approverNameLabel())->setText(name);
    (rider ? rows_->riderPhoneLabel() : rows_->approverPhoneLabel())->setText(telephone);
}

void EnterpriseOrderForm::openCityChooser(
    std::weak_ptr<places::CurrentPosttionControllerDelegate> delegate, int serviceType) {
    auto chooser = places::CurrentPositionController::create();
    chooser->delegate = std::move(delegate);
    chooser->setChooiceAddressType(serviceType);
    pushChooser(chooser);
}

// Going on

booking::FormCheck EnterpriseOrderForm::servedCityCheck() {
    // The condition is true when the check fails, here when the city is not served.
    return {[this] { return !cityIsServed(); }, kCityNotServed, booking::FormCheck::Notice::Toast};
}

booking::FormCheck EnterpriseOrderForm::approverCheck(booking::FormCheck::Notice notice) {
    bool asAlert = notice == booking::FormCheck::Notice::Alert;
    // Fails only where approval is needed and the approver phone is empty. The default "审批人" label
    // comes with an empty phone, so the check fails until an approver is chosen.
    return {[this] { return user_.needsApproval && rows_->approverPhoneLabel()->text().empty(); },
            asAlert ? "请输入审批人！" : "请输入审批人", notice};
}

bool EnterpriseOrderForm::formChecksPass() {
    if (enterprise_.guardsBeforeChecks) {
        runSessionGuard();
    }
    if (!booking::OrderForm::formChecksPass()) {
        return false;
    }
    // This guard runs only once every check has passed.
    if (enterprise_.guardsAfterChecks) {
        runSessionGuard();
    }
    return true;
}

void EnterpriseOrderForm::submit(net::Parameters messdic) {
    if (enterprise_.guardsAtHandOver) {
        runSessionGuard();
    }
    foundation::Log::write("下单参数 ＝ " + net::describe(messdic));
    auto reason = UseCarReasonViewController::create();
    reason->messdic = std::move(messdic);
    // Only forms whose traits price the order hand the estimate on, into the reason step's
    // `handedOn`.
    if (traits().pricesTheOrder) {
        handOnEstimate(reason->handedOn);
    }
    navigationController()->push(reason, true);
}

EnterpriseOrderFields EnterpriseOrderForm::orderFields() {
    EnterpriseOrderFields fields{.trip = trip(),
                                 .approverName = rows_->approverNameLabel()->text(),
                                 .approverPhone = rows_->approverPhoneLabel()->text(),
                                 .itinerary = rows_->itineraryField()->text(),
                                 .costCentre = rows_->costCentreField()->text()};
    // Replaces the trip's city with the located id's text, which is empty when none was answered.
    fields.trip.cityId = cityIdText();
    return fields;
}

void EnterpriseOrderForm::runSessionGuard() {
    common::Common::lgoutGetLoad(app::Edition::Enterprise);
}

}  // namespace booking_enterprise
