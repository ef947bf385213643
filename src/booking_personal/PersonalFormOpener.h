#pragma once

#include <memory>
#include <string>

#include "booking/OpeningPosition.h"
#include "ui/ViewController.h"

namespace booking_personal {

// Where a service button of the personal home leads: the order form of the button's type,
// handed what the home knows when it is tapped. Each form is one line of the table in
// PersonalFormOpener.cpp; a type without a line (3, the own fleet, which the personal edition
// does not offer, or one this version does not know) opens nothing.
//
//   PersonalFormOpener::Places places{position, city};
//   if (auto form = PersonalFormOpener::formFor(button.tag(), places)) {   // a ServiceButtons
//   value
//       navigationController()->push(form, false);
//   }
class PersonalFormOpener {
  public:
    // What a form starts from: the pick-up point (the map centre or a picked place) and the
    // device's own place, every coordinate "%f", with no city; and the city of the place last
    // picked in the address bar, which the one-hour form alone takes.
    struct Places {
        booking::OpeningPosition position;
        std::string city;
    };

    // The form of `type`, handed the places and not yet shown; none for a type without a form.
    static std::shared_ptr<ui::ViewController> formFor(int type, const Places& places);
};

}  // namespace booking_personal
