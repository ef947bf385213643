/*
 * Shows the personal edition's billing rules for one city at a time. On load it titles the city
 * button after the located city, asks the service for that city's id, and shows the rules page for
 * the id. The chooser's callback sets cityChosen_ first, so an id answer that arrives later is
 * dropped and the picked city's page stays. Both paths store a name and an id before
 * postWebFeerequest shows the page.
 */
#include "fees/JiFeeViewController.h"

#include <algorithm>

#include "common/SmartUI.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "home/MapHomeController.h"
#include "net/Envelope.h"
#include "places/ChooiceCityViewController.h"
#include "places/CityIds.h"
#include "ui/NavigationController.h"

namespace fees {

namespace {
// The chooser's type for every city of the personal service.
constexpr int kEveryCity = 0;
}  // namespace

// An absent stored city reads as an empty name, which the button turns into the "选择城市" title and
// the id request sends as is.
std::string JiFeeViewController::locatedCity() {
    return foundation::UserDefaults::standard()
        .text(home::MapHomeController::kLocationCityKey)
        .value_or("");
}

void JiFeeViewController::viewDidLoad() {
    BillingRulePage::viewDidLoad();
    createNaviController();
    postCityID();
}

void JiFeeViewController::createNaviController() {
    std::string located = locatedCity();
    cityButton_ = booking::ChosenCity(located.empty() ? kNoLocatedCityTitle : located, "");
    auto button = cityButton_.installButton(*this, whileAlive([this] { addChoiceClick(); }));
    // A name longer than the button, "选择城市" among them, widens it rather than being cut.
    ui::Rect frame = button->frame();
    // The width never shrinks: a 60-point button whose text fits in 80 becomes 80 wide, while one
    // whose text fits in 40 stays 60.
    button->setFrame(
        {frame.origin, {std::max(frame.width(), button->sizeThatFits({}).width), frame.height()}});
}

// The located city's id.

void JiFeeViewController::postCityID() {
    // The name is stored before the request so that cityIdAnswered files the answered id under the
    // same name that was asked for.
    cityAddressName_ = locatedCity();
    requests::ServiceCall::get(kCityIdPath, {{"name", cityAddressName_}})
        .silentFailure()
        .logAnswer("城市ID ＝ ")
        .whileScreenLives()
        .send(*this, &JiFeeViewController::cityIdAnswered);
}

void JiFeeViewController::cityIdAnswered(const requests::ServiceCall::Answer& answer) {
    if (cityChosen_) {
        return;
    }
    const net::Json* cityId = net::Envelope::find(answer, "CityId");
    // The id is kept as the answer wrote it; no "CityId" in the answer leaves it empty.
    CT_ID_ = cityId ? foundation::Text::describe(*cityId) : std::string();
    // The id is remembered for the name even when it is 0, before the check below.
    places::CityIds::remember(cityAddressName_, CT_ID_);
    if (net::Envelope::intValue(cityId) == 0) {
        common::SmartUI::showMessage_View(kUnknownCity, *view());
        return;
    }
    postWebFeerequest();
}

void JiFeeViewController::postWebFeerequest() {
    // The page is keyed by the id text alone, whichever path set it.
    showPage(CT_ID_);
}

// Another city.

void JiFeeViewController::addChoiceClick() {
    auto navigation = navigationController();
    // Without a navigation controller the tap opens nothing.
    if (!navigation) {
        return;
    }
    auto chooser = places::ChooiceCityViewController::create();
    // The chooser calls back through this delegate into reloadCityName_AndCityId.
    chooser->delegate = sharedAs<JiFeeViewController>();
    chooser->setChooiceAddressType(kEveryCity);
    navigation->push(chooser, true);
}

void JiFeeViewController::reloadCityName_AndCityId(const std::string& cityName,
                                                   const std::optional<double>& cityId) {
    // Set before anything else, so a located-city answer still under way is ignored from here on.
    cityChosen_ = true;
    cityButton_.choose(*this, cityName, cityId);
    // Name and id are read back from the button, so the stored id is the button's text form of the
    // chooser's number.
    cityAddressName_ = cityButton_.name();
    CT_ID_ = cityButton_.id();
    postWebFeerequest();
}

}  // namespace fees
