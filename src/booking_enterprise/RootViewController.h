#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "booking/OpeningPosition.h"
#include "common/CallSlot.h"
#include "home/MapHomeController.h"
#include "places/NowAddressViewControllerDelegate.h"

namespace booking_enterprise {

class EnterpriseOrderForm;

// "Ondrel约车企业版", the enterprise home: the shared map home with the company's service types,
// asked once at load by the user's business ("Order/GetEnabledOrderTypeList") and asked again
// on the next appearance when that request failed. The first address of the device's own fix
// becomes `nowAddress`; later answers name the pick-up point. The session guard runs with the
// stored "LR_ID" each time the home is about to appear, before its menu opens and before the
// place picker.
class RootViewController : public home::MapHomeController,
                           public places::NowAddressViewControllerDelegate {
  public:
    static constexpr const char* kTitle = "Ondrel约车企业版";
    static constexpr const char* kTypesPath = "Order/GetEnabledOrderTypeList";

    static std::shared_ptr<RootViewController> create() { return make<RootViewController>(); }

    void reloadCityName_andLat_andLog_andaddType_city_andismark(
        const std::string& place, const std::string& lat, const std::string& lng, bool addType,
        const std::optional<std::string>& city, bool ismark) override;

  protected:
    RootViewController();

    void viewWillAppear(bool animated) override;
    std::optional<std::string> loginRecordId() const override;
    void configureLocationService() override;
    void requestServiceTypesAtLoad() override;
    void geocodeAnswered(const mapkit::ReverseGeocodeResult& result, bool forDeviceFix) override;
    void geocodeFailed() override;
    void openServiceForm(int type) override;
    void openPlacePicker() override;

  private:
    // Hands the form the located city and the device's place, and the pick-up point where the
    // form starts from it, then pushes it.
    void openOrderForm(const std::shared_ptr<EnterpriseOrderForm>& form, bool withPickUp,
                       bool animated);
    // The own fleet starts with its vehicle list, which takes the seven values on.
    void openOwnFleetList();
    // What a screen opened now starts from: the located city, the device's place and, where the
    // form starts from it, the pick-up point.
    booking::OpeningPosition openingPosition(bool withPickUp) const;
    void getOrderStatesValue();
    void orderStatesAnswered(const common::ServiceCall::Answer& answer);

    common::CallSlot typesCall_;
    bool typesReceived_ = false;
};

}  // namespace booking_enterprise
