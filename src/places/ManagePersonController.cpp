/*
 * Supplies the personal edition's pieces to CommonManagementBase: the segment titles and service
 * paths, request parameters keyed by the signed-in personal user's id, how address and contact
 * answers are read, and how riders are kept, shown and removed. Riders live in CYPersonDataArr.
 * contactsArrived refills it with type-1 contacts only, shownContactCount exposes them only while
 * the rider segment is selected, and takeShownContact removes one and hands back its id. A place
 * chosen in ManagementAddressController comes back through the delegate method and goes to the
 * base's savePlace.
 */
#include "places/ManagePersonController.h"

#include "app/Session.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "places/ManagementAddressController.h"
#include "ui/NavigationController.h"

namespace places {

namespace {
// Index of the second title given to the base in the constructor, "常用乘车人"; index 0 is the address
// page.
constexpr int kRiderSegment = 1;
constexpr int kPlatform = 2;

// Falls back to an empty string when no personal user is signed in or PU_ID is absent, so every
// request still carries its key.
std::string customerId() {
    auto user = app::Session::personalUser();
    return user ? user->PU_ID.value_or("") : "";
}
}  // namespace

// The order of the titles fixes the segment indexes that kRiderSegment relies on.
ManagePersonController::ManagePersonController()
    : CommonManagementBase({"常用地址", "常用乘车人"},
                           {"PersonalOrder/GetAddressList", "PersonalOrder/GetFrequentContactsAll",
                            "PersonalOrder/AddFrequentContacts", "PersonalOrder/DeleteAddress",
                            "PersonalOrder/DeleteFrequent"}) {}

// Called by the address search with a chosen place; forwards the four values unchanged and in the
// same order to savePlace.
void ManagePersonController::reloadCityName_andLat_andLog_andDeatilAdress(
    const std::string& place, const std::string& latitude, const std::string& longitude,
    const std::string& address) {
    savePlace(place, latitude, longitude, address);
}

net::Parameters ManagePersonController::addressListParameters() const {
    net::Parameters parameters;
    parameters["puid"] = customerId();
    return parameters;
}

// The contact list is requested with the same "puid" key and value as the address list.
net::Parameters ManagePersonController::contactListParameters() const {
    return addressListParameters();
}

// Uses the key "PU_ID" rather than "puid"; addressSaveParameters starts from this set, so every
// address save names its owner this way.
net::Parameters ManagePersonController::contactOwner() const {
    net::Parameters parameters;
    parameters["PU_ID"] = customerId();
    return parameters;
}

net::Parameters ManagePersonController::addressSaveParameters(const std::string& placeText,
                                                              const std::string& latitude,
                                                              const std::string& longitude,
                                                              const std::string& address) const {
    // Starts from contactOwner so the save carries PU_ID; the remaining keys are distinct, so the
    // order they are written in does not matter.
    net::Parameters parameters = contactOwner();
    parameters["OUA_BOOKINGADDRESS"] = placeText;
    parameters["OUA_BOOKINGLONG"] = longitude;
    parameters["OUA_BOOKINGLAT"] = latitude;
    parameters["OUA_DETAILEDADDRESS"] = address;
    parameters["ON_PLATFORM"] = kPlatform;
    return parameters;
}

std::optional<std::vector<models::AdressModel>> ManagePersonController::addressesIn(
    const net::Json& answer) const {
    // An answer that is not a JSON array gives nullopt rather than an empty list, so a malformed
    // answer stays distinguishable from a customer with no addresses.
    if (!answer.is_array()) {
        return std::nullopt;
    }
    return models::Mapper::list<models::AdressModel>(answer);
}

// True only when at least one contact passed the type filter; an answer holding only other types
// leaves this false.
bool ManagePersonController::contactsKept() const {
    return !CYPersonDataArr.empty();
}

void ManagePersonController::contactsArrived(const net::Json& contacts) {
    // Clearing first makes a repeated answer replace the riders instead of appending duplicates.
    forgetContacts();
    for (const auto& element : contacts) {
        if (!element.is_object()) {
            continue;
        }
        auto contact = models::Mapper::object<models::ManagePersonModel>(element);
        // A missing FC_TYPE is read as the empty string; only a value that parses to exactly 1 is
        // kept, so "1" is kept and "2" is dropped.
        if (foundation::Text::intValue(contact.FC_TYPE.value_or("")) == 1) {
            CYPersonDataArr.push_back(std::move(contact));
        }
    }
}

void ManagePersonController::forgetContacts() {
    CYPersonDataArr.clear();
}

std::size_t ManagePersonController::shownContactCount() const {
    // Zero whenever segCtrl is null or the address page is selected, so the rider rows vanish
    // there although CYPersonDataArr still holds them.
    return segCtrl && segCtrl->selectedSegmentIndex() == kRiderSegment ? CYPersonDataArr.size() : 0;
}

std::pair<std::string, std::string> ManagePersonController::shownContact(std::size_t row) const {
    // at() throws for a row past the end; callers keep row below shownContactCount. Absent name or
    // phone show as "".
    const auto& contact = CYPersonDataArr.at(row);
    return {contact.FC_USERNAME.value_or(""), contact.FC_PHONE.value_or("")};
}

std::optional<net::Json> ManagePersonController::takeShownContact(std::size_t row) {
    // The bound comes from shownContactCount, so a removal is refused with nullopt while the rider
    // page is not selected.
    if (row >= shownContactCount()) {
        return std::nullopt;
    }
    auto id = CYPersonDataArr[row].FC_ID;
    // The rider leaves the local list before the id is returned; an absent FC_ID is returned as
    // "".
    CYPersonDataArr.erase(CYPersonDataArr.begin() + static_cast<std::ptrdiff_t>(row));
    return net::Json(id.value_or(""));
}

bool ManagePersonController::reloadsAfterSaving(const std::string& type) const {
    // Only a save of type "1" triggers a reload; any other type string, including "", does not.
    return type == "1";
}

// Guards every segment, whatever its index.
bool ManagePersonController::guardsSegment(int /*segment*/) const {
    return true;
}

bool ManagePersonController::guardsAdd() const {
    return false;
}

std::optional<std::string> ManagePersonController::loginRecordId() const {
    // Asks the session for the login record of the personal edition only.
    return app::Session::loginRecordId(app::Edition::Personal);
}

bool ManagePersonController::addsRider() const {
    return true;
}

bool ManagePersonController::logsAnswers() const {
    return true;
}

std::shared_ptr<ui::ViewController> ManagePersonController::makePlaceSearch() {
    auto search = ManagementAddressController::create();
    // The search holds this screen through a weak pointer, so it never keeps the screen alive;
    // once the screen is gone a chosen place is dropped.
    search->delegate = sharedAs<ManagePersonController>();
    return search;
}

}  // namespace places
