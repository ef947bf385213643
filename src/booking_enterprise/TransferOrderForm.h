#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "booking/TransferDirections.h"
#include "booking_enterprise/EnterpriseOrderForm.h"
#include "places/CurrentPosttionControllerDelegate.h"
#include "places/PlaneAddressControllerDelegate.h"
#include "ui/SegmentedControl.h"

namespace booking_enterprise {

// The base of the two enterprise transfer forms, to and from an airport or a railway station.
// The direction and the service city are its `TransferDirections`: the city starts as the
// user's own and is changed through the city chooser of the direction's service type. The
// terminal side is chosen in the airport and station picker, the address side in the address
// picker, both in the service city; a place of another city is refused.
//
// `TS_STATIONLAT`/`TS_STATIONLONG` always hold the pick-up and `mdLat`/`mdlng` the destination,
// whichever of them is the terminal. A new direction or city clears both sides and the estimate.
//
//   class StationViewController : public TransferOrderForm { ... };
//   form->segmentCtrlClick();    // after the person switched the segment
class TransferOrderForm : public EnterpriseOrderForm,
                          public places::PlaneAddressControllerDelegate,
                          public places::CurrentPosttionControllerDelegate {
  public:
    using Direction = booking::TransferDirections::Direction;
    static constexpr const char* kOtherCity = "请选择同一城市的地址";

    // The pick-up's coordinates; empty until chosen.
    std::string TS_STATIONLAT;
    std::string TS_STATIONLONG;

    const std::shared_ptr<ui::SegmentedControl>& segmentControl() const {
        return directions_.segmentControl();
    }
    // The segment on screen, 0 or 1.
    int mode() const { return directions_.mode(); }
    const Direction& direction() const { return directions_.direction(); }
    // The service city: `cityAddressName`, which places must carry, and `chooiceCityID`.
    const booking::ChosenCity& city() const { return directions_.city(); }

    // The segment changed: the new direction's empty rows and service type.
    void segmentCtrlClick();
    // The right bar button: the city chooser for the current direction's service type.
    void addChoiceClick();
    // The pick-up and destination rows: the terminal or the address picker, by direction.
    void openPickUpPicker();
    void openDestinationPicker();

    void reloadCityName_andLat_andLog_andaddType_city_andismark(
        const std::string& place, const std::string& lat, const std::string& lng, bool addType,
        const std::optional<std::string>& city, bool ismark) override;
    void reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
        const std::string& name, const std::string& lat, const std::string& lng,
        const std::string& tsId, const std::string& city) override;
    void reloadCityName_AndCityId(const std::string& cityName,
                                  const std::optional<double>& cityId) override;

    std::optional<mapkit::DrivingRoutePlan> routeEnds() const override;

  protected:
    TransferOrderForm(booking::OrderFormTraits traits, EnterpriseFormTraits enterprise,
                      booking::TransferDirections::Setup directions);

    void viewDidLoad() override;
    void wireRows() override;

    std::string estimateCityId() const override { return city().id(); }

    // The common order keys with the service city and the pick-up's coordinates.
    EnterpriseOrderFields transferFields();
    // The checks that both sides are chosen, told with the missing one's prompt, pick-up first.
    std::vector<booking::FormCheck> placesChecks();

    // After the direction changed and both sides were cleared.
    virtual void directionChanged() {}
    // A terminal of the form's city was taken, with its id.
    virtual void terminalChosen(const std::string& tsId);

  private:
    void showEmptyPlaces();
    void openPicker(bool terminal);
    // Fills the side of the terminal or of the address when the place lies in the form's city,
    // and answers whether it did.
    bool takePlace(bool terminal, const std::string& name, const std::string& lat,
                   const std::string& lng, const std::optional<std::string>& city);

    booking::TransferDirections directions_;
};

}  // namespace booking_enterprise
