#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "booking/ChosenCity.h"
#include "booking_personal/PersonalOrderForm.h"

namespace booking_personal {

// "1小时30公里", the personal one-hour package form (service code 8, sent as a number). The
// personal home opens it from its service button with value 8, handing it the city of the
// place last picked in its address bar before the places:
//
//     auto form = booking_personal::OneHourPersonController::create();
//     form->setCity("上海市");
//     form->address = "上海市黄浦区人民大道200号";   // the map centre and its "%f" coordinates
//     form->yuyuelat = "31.230416";
//     form->yuyuelng = "121.473701";
//     form->nowAddress = "上海市黄浦区人民大道200号"; // the device's place and position
//     form->latitude = "31.230416";
//     form->longtitude = "121.473701";
//     navigationController()->push(form, false);
//
// The form books in a city of its own, the located one at first, named on the bar's right
// button, which clears both places and the fees and opens the city chooser of the package.
// Both places must lie in that city. The time row starts an hour ahead. The package is priced
// per city: the order goes out only on a positive estimate, and a refused one is told in an
// alert.
class OneHourPersonController : public PersonalOrderForm {
  public:
    static constexpr const char* kNoPickUp = "请选择上车地址";
    static constexpr const char* kOtherCity = "请选择同一城市的地点！";
    static constexpr int kCityServiceType = 8;

    static std::shared_ptr<OneHourPersonController> create();

    // The city both places must lie in. The opener's city is replaced by the located one as the
    // form loads, and later by the city the person chooses.
    const std::string& city() const { return city_.name(); }
    void setCity(const std::string& name);

    // A place of another city is refused; either end measures the route anew.
    void reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                     const std::string& lat, const std::string& lng,
                                                     const std::string& city, bool ismark) override;
    // The chosen city becomes the form's, and its levels are asked for.
    void reloadCityName_AndCityId(const std::string& cityName,
                                  const std::optional<double>& cityId) override;
    // The city button: both places and the fees are cleared at once, then the city chooser.
    void addChoiceClick();

  protected:
    OneHourPersonController();

    void viewDidLoad() override;
    std::vector<booking::FormCheck> entryChecks() override;
    PersonalOrderFields orderFields() override;

  private:
    booking::ChosenCity city_;
};

}  // namespace booking_personal
