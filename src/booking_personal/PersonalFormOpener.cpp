#include "booking_personal/PersonalFormOpener.h"

#include <map>

#include "booking_personal/OneHourPersonController.h"
#include "booking_personal/PlaneAirPersonController.h"
#include "booking_personal/StationPersonController.h"
#include "booking_personal/SubscribePersonController.h"
#include "booking_personal/WithinCallViewController.h"
#include "home/ServiceButtons.h"

namespace booking_personal {

namespace {

using Opening = std::shared_ptr<ui::ViewController> (*)(const PersonalFormOpener::Places&);

// A form that starts from the home's places.
template <class Form>
std::shared_ptr<ui::ViewController> opened(const PersonalFormOpener::Places& places) {
    auto form = Form::create();
    places.position.handTo(*form);
    return form;
}

// A form that also takes the city of the place picked in the address bar, before its places.
template <class Form>
std::shared_ptr<ui::ViewController> openedInCity(const PersonalFormOpener::Places& places) {
    auto form = Form::create();
    form->setCity(places.city);
    places.position.handTo(*form);
    return form;
}

// The forms by the type value of their button, one line each.
const std::map<int, Opening>& forms() {
    static const std::map<int, Opening> table{
        {home::ServiceButtons::kOnCall, &opened<WithinCallViewController>},
        {home::ServiceButtons::kReservation, &opened<SubscribePersonController>},
        {home::ServiceButtons::kOneHour, &openedInCity<OneHourPersonController>},
        {home::ServiceButtons::kAirport, &opened<PlaneAirPersonController>},
        {home::ServiceButtons::kStation, &opened<StationPersonController>},
    };
    return table;
}

}  // namespace

std::shared_ptr<ui::ViewController> PersonalFormOpener::formFor(int type, const Places& places) {
    auto found = forms().find(type);
    return found == forms().end() ? nullptr : found->second(places);
}

}  // namespace booking_personal
