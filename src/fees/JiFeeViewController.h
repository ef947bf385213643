#pragma once

#include <memory>
#include <optional>
#include <string>

#include "booking/ChosenCity.h"
#include "fees/BillingRulePage.h"
#include "places/ChooiceCityViewControllerDelegate.h"
#include "requests/ServiceCall.h"

namespace fees {

// "计费规则" of the personal edition: the rules of a city, with the platform type "2". At first
// the located city (the user default "location_City" that the homes write), whose id it asks the
// service for; then any city the person picks in the city chooser, which the bar's right button
// opens and names. The side menu opens it as the container's content; the back button returns to
// the home navigation stack, animated.
//
//   open(fees::JiFeeViewController::create());  // in the personal side menu
//
// - The id request shows no busy indicator and a failure shows nothing: the city button still
//   works. An id of 0 (a city the service does not know or serve) shows "城市不存在" and no page.
// - Once the person has picked a city, a late answer for the located city is only logged: it
//   never replaces the chosen city's page or puts up a toast over it.
// - With no located city stored the button reads "选择城市" and the request is sent with an empty
//   name all the same (the service answers 0).
class JiFeeViewController : public BillingRulePage,
                            public places::ChooiceCityViewControllerDelegate {
  public:
    static constexpr const char* kCityIdPath = "Order/GetIdByCityName";
    static constexpr const char* kUnknownCity = "城市不存在";
    static constexpr const char* kNoLocatedCityTitle = "选择城市";

    static std::shared_ptr<JiFeeViewController> create() { return make<JiFeeViewController>(); }

    // The name of the city whose rules are shown or asked for.
    const std::string& cityAddressName() const { return cityAddressName_; }
    // The service's id of that city as text: the answer's "CityId" as it came, or the chooser's
    // id; empty until one is known.
    const std::string& CT_ID() const { return CT_ID_; }

    // The chooser's callback: the city becomes the shown one and its page is loaded.
    void reloadCityName_AndCityId(const std::string& cityName,
                                  const std::optional<double>& cityId) override;

  protected:
    JiFeeViewController() : BillingRulePage(kPersonalPlatform) {}

    void viewDidLoad() override;

  private:
    void createNaviController();
    void postCityID();
    void cityIdAnswered(const requests::ServiceCall::Answer& answer);
    void postWebFeerequest();
    void addChoiceClick();

    static std::string locatedCity();

    std::string cityAddressName_;
    std::string CT_ID_;
    booking::ChosenCity cityButton_;
    // Set once the person has picked a city: from then on the located city's answer is stale.
    bool cityChosen_ = false;
};

}  // namespace fees
