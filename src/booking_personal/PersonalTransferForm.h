#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "booking/TransferDirections.h"
#include "booking_personal/PersonalOrderForm.h"
#include "places/PlaneAddressControllerDelegate.h"
#include "ui/SegmentedControl.h"

namespace booking_personal {

// The base of the two personal transfer forms, to and from an airport or a railway station. The
// segmented control in the bar chooses the direction: in segment 0 the ride starts at the
// terminal and ends at a place, in segment 1 the other way round. The terminal comes from the
// service's list of the city's airports or stations, the place from the place picker, and the
// city button on the bar's right opens the personal city chooser.
//
// Every place must lie in `city`. A terminal taken as the pick-up names that city itself; a
// place, or a terminal taken as the destination, of another city is refused with "请选择同一城市
// 的地址" and changes nothing. Whichever end is the terminal, `TS_STATIONLAT`/`TS_STATIONLONG`
// hold the pick-up and `mdLat`/`mdlng` the destination, and the estimate books at the pick-up.
// A new pick-up asks for the levels again, of the segment's service type.
//
// A new direction or a chosen city empties both ends and the estimate, so that an order never
// pairs one direction's or city's places with another's.
//
//   class StationPersonController : public PersonalTransferForm { ... };
//   form->segmentCtrlClick();    // after the person switched the segment
class PersonalTransferForm : public PersonalOrderForm,
                             public places::PlaneAddressControllerDelegate {
  public:
    using Direction = booking::TransferDirections::Direction;
    static constexpr const char* kOtherCity = "请选择同一城市的地址";

    // The city every place of the order must lie in: the located city at load, then the city of
    // a terminal taken as the pick-up or of a chosen city, whichever came last.
    std::string city;
    // The pick-up's coordinates; empty until chosen.
    std::string TS_STATIONLAT;
    std::string TS_STATIONLONG;
    // The `TS_ID` of the terminal last taken.
    std::string ts_id;

    void setCity(std::string name) { city = std::move(name); }

    const std::shared_ptr<ui::SegmentedControl>& segmentControl() const {
        return directions_.segmentControl();
    }
    // The segment on screen, 0 or 1.
    int mode() const { return directions_.mode(); }
    const Direction& direction() const { return directions_.direction(); }

    // The segment changed: the new direction's empty ends and service type.
    void segmentCtrlClick();
    // The right bar button: the personal city chooser of the form's service type.
    void addChoiceClick();
    // The pick-up and destination rows: the terminal list or the place picker, by direction.
    void planeAddressClick();
    void mdAddresstapClick();

    // The place picker's answer fills the address end of the current direction.
    void reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                     const std::string& lat, const std::string& lng,
                                                     const std::string& city, bool ismark) override;
    // The terminal list's answer fills the terminal end of the current direction.
    void reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
        const std::string& name, const std::string& lat, const std::string& lng,
        const std::string& tsId, const std::string& city) override;
    void reloadCityName_AndCityId(const std::string& cityName,
                                  const std::optional<double>& cityId) override;

    std::optional<mapkit::DrivingRoutePlan> routeEnds() const override;

  protected:
    // What tells the airport form from the station form beyond their directions.
    struct TransferTraits {
        booking::TransferDirections::Setup directions;
        // The service type the city chooser lists its cities for, in both directions.
        int cityChooserType = 4;
        // A station taken as the pick-up also becomes the city whose levels are listed; an
        // airport names only the city the other end must lie in.
        bool pickUpTerminalListsLevels = false;
        // Debug lines, "%@" standing for the value: the city the form opens in, the estimate's
        // request, the order's answer; nothing is logged without one.
        std::string cityLog{};
        std::string estimateLog{};
        std::string answerLog{};
    };

    PersonalTransferForm(booking::OrderFormTraits traits, TransferTraits transfer);

    // The traits both transfer forms share: no title (the segments stand in the bar), hourly fee
    // columns, no caption, a page that scrolls by the pager's height, and the level list and
    // the open-order check without the indicator.
    static booking::OrderFormTraits transferTraits(booking::ServiceCodes codes,
                                                   std::string noLevels);
    static PersonalFormTraits transferPersonalTraits(const TransferTraits& transfer);

    void viewDidLoad() override;
    void extendRows(booking::OrderFormRows& rows) override;
    void wireRows() override;

    // The passenger, the form's own checks, then the rows still showing a prompt: segment 0's
    // pick-up and destination, then segment 1's.
    std::vector<booking::FormCheck> entryChecks() final;
    // What a form checks between the passenger and the places; nothing by default.
    virtual std::vector<booking::FormCheck> ownChecks();

    std::pair<std::string, std::string> estimateBookingPoint() const override;
    PersonalOrderFields orderFields() override;
    // The order's id goes on to the dispatch screen as the service gave it.
    net::Json handedOnOrderId(const net::Json& answered) const override;

    // After the direction changed and both ends were emptied.
    virtual void directionChanged() {}
    // The terminal list was pushed for the pick-up (true) or the destination.
    virtual void terminalListOpened(bool pickUp);

  private:
    std::vector<booking::FormCheck> placesChecks();
    void openPicker(bool pickUp);
    void showEmptyPlaces();
    // Fills the end of a terminal (true) or a place the city rule let through and measures the
    // route; a new pick-up asks for its levels first.
    void takeEnd(bool terminal, const booking::TransferDirections::Place& place);

    TransferTraits transfer_;
    booking::TransferDirections directions_;
};

}  // namespace booking_personal
