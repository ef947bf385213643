#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "booking/ChosenCity.h"
#include "booking/OrderFormRows.h"
#include "booking/ServiceCodes.h"
#include "map/DrivingRoute.h"
#include "ui/SegmentedControl.h"
#include "ui/ViewController.h"

namespace booking {

// The direction and the city of a transfer form, to or from an airport or a railway station,
// held by both editions' transfer forms. A segmented control in the bar chooses the direction:
// in one the ride starts at the terminal and ends at an address, in the other the other way
// round. The city is the form's service city, its button on the bar's right opening the
// edition's city chooser; the places the form takes must lie in it.
//
// The form keeps the ends, the pick-up's coordinates and the destination's, whichever of them
// is the terminal, so that the route, the estimate and the order read the same fields in both
// directions; the directions fill and empty them with the rows that show them.
//
//   directions_(setup, {TS_STATIONLAT, TS_STATIONLONG, mdLat, mdlng})
//   directions_.installSegmentControl(*this, [this] { segmentCtrlClick(); });
//   directions_.installCity(*this, {user.cityName, user.cityId}, [this] { addChoiceClick(); });
//   bool pickUp = directions_.fill(true, airport, *rows());  // a terminal, where it goes now
//   directions_.empty(*rows());                              // a new direction or city
class TransferDirections {
  public:
    // One direction of the transfer, as its segment shows it.
    struct Direction {
        std::string segment;
        // The rows' texts while empty; also what the form says while the side is missing.
        std::string pickUpPrompt;
        std::string destinationPrompt;
        ServiceCodes codes;
        // True where the ride starts at the terminal.
        bool terminalIsPickUp = true;
    };
    struct Setup {
        // Segment 0, selected when the form opens, and segment 1.
        std::array<Direction, 2> segments;
        // The terminals are airports, not railway stations.
        bool airports = false;
        // The segmented control's width, centred in the bar.
        double segmentWidth = 100;
    };
    // The ride's ends as the form holds them.
    struct Ends {
        std::string& pickUpLat;
        std::string& pickUpLng;
        std::string& destinationLat;
        std::string& destinationLng;
    };
    // A terminal or an address as its picker handed it back.
    struct Place {
        const std::string& name;
        const std::string& lat;
        const std::string& lng;
    };

    TransferDirections(Setup setup, Ends ends) : setup_(std::move(setup)), ends_(ends) {}

    // Puts the segmented control, segment 0 selected, in the form's bar as its title view, which
    // the bar shows only while the form is on top, so it never stays over a picker pushed above
    // it. `changed` runs after the person switched the segment.
    void installSegmentControl(ui::ViewController& form, std::function<void()> changed);
    // The city the form starts with, named on the bar's right button, which runs `openChooser`.
    void installCity(ui::ViewController& form, ChosenCity city, std::function<void()> openChooser);

    const std::shared_ptr<ui::SegmentedControl>& segmentControl() const { return segCtrl_; }
    // The segment on screen, 0 or 1.
    int mode() const;
    const Direction& direction() const;
    // Either direction, 0 or 1, whichever is on screen.
    const Direction& segment(int index) const;
    bool airports() const { return setup_.airports; }

    ChosenCity& city() { return city_; }
    const ChosenCity& city() const { return city_; }

    // Whether a terminal (true) or an address fills the pick-up in the current direction.
    bool fillsPickUp(bool terminal) const { return terminal == direction().terminalIsPickUp; }
    // Puts a terminal (true) or an address into the end it fills in the current direction, its
    // name into that end's row, and answers whether that end is the pick-up.
    bool fill(bool terminal, const Place& place, OrderFormRows& rows) const;
    // Empties both ends, coordinates included, and shows the direction's prompts in their rows:
    // a side half kept from another direction or city would be measured against the new one.
    void empty(OrderFormRows& rows) const;
    // From the pick-up to the destination; none while a coordinate is missing.
    std::optional<mapkit::DrivingRoutePlan> routeEnds() const;

  private:
    Setup setup_;
    Ends ends_;
    ChosenCity city_;
    std::shared_ptr<ui::SegmentedControl> segCtrl_;
};

}  // namespace booking
