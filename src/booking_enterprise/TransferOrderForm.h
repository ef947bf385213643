#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "booking_enterprise/EnterpriseOrderForm.h"
#include "places/CurrentPosttionControllerDelegate.h"
#include "places/NowAddressViewControllerDelegate.h"
#include "places/PlaneAddressControllerDelegate.h"
#include "ui/SegmentedControl.h"

namespace booking_enterprise {

// The base of the two transfer forms, to and from an airport or a railway station. A segmented
// control in the bar chooses the direction: in the first the ride starts at the terminal and
// ends at an address, in the second the other way round. The terminal side is chosen in the
// airport and station picker, the address side in the address picker, both in the form's
// service city, which starts as the user's own and is changed through the city chooser on the
// right of the bar. A place of another city is refused.
//
// `TS_STATIONLAT`/`TS_STATIONLONG` always hold the pick-up and `mdLat`/`mdlng` the destination,
// whichever of them is the terminal, so the route, the estimate and the order read the same
// fields in both directions. A new direction or city clears both sides and the estimate.
//
//   class StationViewController : public TransferOrderForm { ... };
//   form->segmentCtrlClick();    // after the person switched the segment
class TransferOrderForm : public EnterpriseOrderForm,
                          public places::NowAddressViewControllerDelegate,
                          public places::PlaneAddressControllerDelegate,
                          public places::CurrentPosttionControllerDelegate {
  public:
    static constexpr const char* kOtherCity = "请选择同一城市的地址";

    // One direction of the transfer, as its segment shows it.
    struct Direction {
        std::string segment;
        // The rows' texts while empty; also what "下一步" says while the side is missing.
        std::string pickUpPrompt;
        std::string destinationPrompt;
        booking::ServiceCodes codes;
        // True where the ride starts at the terminal.
        bool terminalIsPickUp = true;
    };
    struct Directions {
        // Segment 0, selected when the form opens, and segment 1.
        std::array<Direction, 2> segments;
        // The terminals are airports, not railway stations.
        bool airports = false;
    };

    // The service city: its name, which places must carry, and its id as text.
    std::string cityAddressName;
    std::string chooiceCityID;
    // The pick-up's coordinates; empty until chosen.
    std::string TS_STATIONLAT;
    std::string TS_STATIONLONG;

    const std::shared_ptr<ui::SegmentedControl>& segmentControl() const { return segCtrl_; }
    // The segment on screen, 0 or 1.
    int mode() const;
    const Direction& direction() const;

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
    TransferOrderForm(booking::OrderFormTraits traits, Directions directions);

    void viewDidLoad() override;

    std::string defaultTime() const override;
    std::string estimateCityId() const override { return chooiceCityID; }

    // The common order keys with the service city and the pick-up's coordinates.
    OrderFields transferFields();
    // The checks of "下一步" that both forms make; each failing one is toasted.
    // An approver is named where the company needs one.
    bool approverChosen();
    // Both sides are chosen; otherwise the missing one's prompt, pick-up first.
    bool placesChosen();
    bool estimatePresent();

    // After the direction changed and both sides were cleared.
    virtual void directionChanged() {}
    // A terminal of the form's city was taken, with its id.
    virtual void terminalChosen(const std::string& tsId);

  private:
    void addSegmentControl();
    void addCityButton();
    void showEmptyPlaces();
    void openPicker(bool terminal);
    // Fills the side of the terminal or of the address when the place lies in the form's city,
    // and answers whether it did.
    bool takePlace(bool terminal, const std::string& name, const std::string& lat,
                   const std::string& lng, const std::optional<std::string>& city);

    Directions directions_;
    std::shared_ptr<ui::SegmentedControl> segCtrl_;
};

}  // namespace booking_enterprise
