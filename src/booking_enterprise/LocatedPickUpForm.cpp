#include "booking_enterprise/LocatedPickUpForm.h"

#include <utility>

#include "booking_enterprise/OrderDictionary.h"
#include "places/NowAddressViewController.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

LocatedPickUpForm::LocatedPickUpForm(booking::OrderFormTraits traits)
    : EnterpriseOrderForm(std::move(traits)) {}

void LocatedPickUpForm::viewDidLoad() {
    EnterpriseOrderForm::viewDidLoad();
    panel()->pickUpRow()->onTap([this] { openAddressPicker(true); });
    panel()->destinationRow()->onTap([this] { openAddressPicker(false); });
}

void LocatedPickUpForm::openAddressPicker(bool pickUp) {
    auto picker = places::NowAddressViewController::create();
    picker->ismark = pickUp;
    picker->isSearchType = false;
    picker->delegate = sharedAs<LocatedPickUpForm>();
    if (auto navigation = navigationController()) {
        navigation->push(picker, true);
    }
}

void LocatedPickUpForm::reloadCityName_andLat_andLog_andaddType_city_andismark(
    const std::string& place, const std::string& lat, const std::string& lng, bool,
    const std::optional<std::string>& city, bool ismark) {
    if (ismark) {
        yuyuelat = lat;
        yuyuelng = lng;
        address = place;
        panel()->pickUpLabel()->setText(place);
        // The form's city is the pick-up's: its id is asked again, and none holds meanwhile.
        if (city && !city->empty()) {
            City_Name = *city;
        }
        CityId.reset();
        postCityID();
    } else {
        mdLat = lat;
        mdlng = lng;
        panel()->destinationLabel()->setText(place);
    }
    estimate()->measure();
}

bool LocatedPickUpForm::formChecksPass() {
    if (!cityIsServed()) {
        toast(kCityNotServed);
        return false;
    }
    if (user().needsApproval && panel()->approverPhoneLabel()->text().empty()) {
        alert("请输入审批人！");
        return false;
    }
    if (panel()->pickUpLabel()->text().empty()) {
        alert("乘车地址为空");
        return false;
    }
    if (panel()->destinationLabel()->text() == OrderFormPanel::kNoDestination) {
        alert("请选择目的地");
        return false;
    }
    if (!estimate()->isPresent()) {
        toast(traits().noEstimate);
        return false;
    }
    return true;
}

net::Parameters LocatedPickUpForm::orderDictionary() {
    return OrderDictionary::common(orderFields());
}

std::string LocatedPickUpForm::estimateCityId() const {
    return user().cityId;
}

}  // namespace booking_enterprise
