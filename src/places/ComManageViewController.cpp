#include "places/ComManageViewController.h"

#include <cmath>

#include "app/Session.h"
#include "models/Mapper.h"
#include "places/AddressViewController.h"
#include "ui/NavigationController.h"

namespace places {

namespace {
constexpr int kRiderSegment = 1;
constexpr int kApproverSegment = 2;

// The customer's id as the service's number; a session without one sends nothing for it.
net::Json customerId() {
    auto user = app::Session::enterpriseUser();
    return user && user->C_ID ? net::Json(*user->C_ID) : net::Json("");
}

std::string cityId() {
    auto user = app::Session::enterpriseUser();
    return user ? user->CT_ID.value_or("") : "";
}
}  // namespace

ComManageViewController::ComManageViewController()
    : CommonManagementBase(
          {"常用地址", "常用乘车人", "常用审批人"},
          {"Order/GetAddressList", "Order/GetFrequentContactsAll", "Order/AddFrequentContacts",
           "Order/DeleteAddress", "Order/DeleteFrequent"}) {}

void ComManageViewController::reloadCityName_andLat_andLog(const std::string& place,
                                                           const std::string& latitude,
                                                           const std::string& longitude) {
    savePlace(place, latitude, longitude, {});
}

net::Parameters ComManageViewController::addressListParameters() const {
    net::Parameters parameters;
    parameters["cId"] = customerId();
    parameters["CtId"] = cityId();
    return parameters;
}

net::Parameters ComManageViewController::contactListParameters() const {
    net::Parameters parameters;
    parameters["cId"] = customerId();
    return parameters;
}

net::Parameters ComManageViewController::contactOwner() const {
    net::Parameters parameters;
    parameters["C_ID"] = customerId();
    return parameters;
}

net::Parameters ComManageViewController::addressSaveParameters(
    const std::string& placeText, const std::string& latitude, const std::string& longitude,
    const std::string& /*address*/) const {
    net::Parameters parameters;
    parameters["C_ID"] = customerId();
    parameters["CT_ID"] = cityId();
    parameters["OUA_BOOKINGADDRESS"] = placeText;
    parameters["OUA_BOOKINGLONG"] = longitude;
    parameters["OUA_BOOKINGLAT"] = latitude;
    return parameters;
}

std::optional<std::vector<models::AdressModel>> ComManageViewController::addressesIn(
    const net::Json& answer) const {
    if (!answer.is_object() || !answer.contains("aaData") || !answer["aaData"].is_array()) {
        return std::nullopt;
    }
    return models::Mapper::list<models::AdressModel>(answer["aaData"]);
}

bool ComManageViewController::contactsKept() const {
    return !CYPersonDataArr.empty();
}

void ComManageViewController::contactsArrived(const net::Json& contacts) {
    forgetContacts();
    for (const auto& element : contacts) {
        if (!element.is_object()) {
            continue;
        }
        auto contact = models::Mapper::object<models::BusRideModel>(element);
        const bool rider = contact.FC_TYPE && std::trunc(*contact.FC_TYPE) == 1;
        (rider ? CYPersonDataArr : CySPDataArr).push_back(std::move(contact));
    }
}

void ComManageViewController::forgetContacts() {
    CYPersonDataArr.clear();
    CySPDataArr.clear();
}

std::vector<models::BusRideModel>& ComManageViewController::shownContacts() {
    return segCtrl && segCtrl->selectedSegmentIndex() == kRiderSegment ? CYPersonDataArr
                                                                       : CySPDataArr;
}

const std::vector<models::BusRideModel>& ComManageViewController::shownContacts() const {
    return segCtrl && segCtrl->selectedSegmentIndex() == kRiderSegment ? CYPersonDataArr
                                                                       : CySPDataArr;
}

std::size_t ComManageViewController::shownContactCount() const {
    return shownContacts().size();
}

std::pair<std::string, std::string> ComManageViewController::shownContact(std::size_t row) const {
    const auto& contact = shownContacts().at(row);
    return {contact.FC_USERNAME.value_or(""), contact.FC_PHONE.value_or("")};
}

std::optional<net::Json> ComManageViewController::takeShownContact(std::size_t row) {
    auto& contacts = shownContacts();
    if (row >= contacts.size()) {
        return std::nullopt;
    }
    auto id = contacts[row].FC_ID;
    contacts.erase(contacts.begin() + static_cast<std::ptrdiff_t>(row));
    return id ? net::Json(*id) : net::Json("");
}

bool ComManageViewController::reloadsAfterSaving(const std::string& type) const {
    return type == "1" || type == "2";
}

bool ComManageViewController::guardsSegment(int segment) const {
    return segment != kApproverSegment;
}

bool ComManageViewController::guardsAdd() const {
    return true;
}

std::optional<std::string> ComManageViewController::loginRecordId() const {
    return app::Session::loginRecordId(app::Edition::Enterprise);
}

bool ComManageViewController::addsRider() const {
    return segCtrl->selectedSegmentIndex() == kRiderSegment;
}

std::shared_ptr<ui::ViewController> ComManageViewController::makePlaceSearch() {
    auto search = AddressViewController::create();
    search->delegate = sharedAs<ComManageViewController>();
    return search;
}

}  // namespace places
