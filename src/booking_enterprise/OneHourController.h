#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "booking/ChosenCity.h"
#include "booking_enterprise/EnterpriseOrderForm.h"
#include "places/CurrentPosttionControllerDelegate.h"

namespace booking_enterprise {

// "1小时30公里", the enterprise one-hour package form (order code 8). The home opens it from its
// service button with value 8 with the device's place and the located city, and pushes it
// animated:
//
//     auto form = booking_enterprise::OneHourController::create();
//     form->nowAddress = "上海市黄浦区人民大道120号";
//     form->City_Name = "上海市";
//     form->latitude = "31.230416";   // the device position, "%f"
//     form->longtitude = "121.473701";
//     navigationController()->push(form, true);
//
// The form books in a city of its own, at first the user's, chosen on the bar's right button;
// the pick-up and the destination are chosen on the form and must lie in that city. The time
// row starts an hour ahead. The fee columns add the empty-return fee, and the checks of "下一步"
// answer with toasts and do not look at the located city.
class OneHourController : public EnterpriseOrderForm,
                          public places::CurrentPosttionControllerDelegate {
  public:
    static constexpr const char* kNoPickUp = "请选择上车地点";
    static constexpr int kCityServiceType = 8;

    static std::shared_ptr<OneHourController> create();

    // The form's city: `cityAddressName` and `chooiceCityID`.
    const booking::ChosenCity& city() const { return city_; }

    void reloadCityName_andLat_andLog_andaddType_city_andismark(
        const std::string& place, const std::string& lat, const std::string& lng, bool addType,
        const std::optional<std::string>& city, bool ismark) override;
    // The chosen city becomes the form's, and both places are chosen anew.
    void reloadCityName_AndCityId(const std::string& cityName,
                                  const std::optional<double>& cityId) override;

  protected:
    OneHourController();

    void viewDidLoad() override;
    void wireRows() override;
    std::vector<booking::FormCheck> formChecks() override;
    net::Parameters orderDictionary() override;
    std::string estimateCityId() const override { return city_.id(); }

  private:
    booking::ChosenCity city_;
};

}  // namespace booking_enterprise
