#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "booking/OrderForm.h"
#include "booking_personal/PersonViewControllerDelegate.h"
#include "booking_personal/PersonalFormRows.h"
#include "booking_personal/PersonalFormTraits.h"
#include "booking_personal/PersonalOrderFields.h"
#include "places/ChooiceCityViewControllerDelegate.h"
#include "places/PostAddressControllerDelegate.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"

namespace booking_personal {

// The personal layer of the order forms: the logged-in personal user as the first passenger,
// the passenger chooser, the personal place picker and city chooser, the levels of the form's
// city by name ("PersonalOrder/GetVehcLevelList", asked again when the city changes), the
// "PO_"-keyed estimate ("PersonalOrder/GetAMOUNT", total "PO_AMOUNT"), the open-order check by
// `puid` ("PersonalOrder/GetOrderToCid"), and the order, which the form posts itself
// ("PersonalOrder/NewOrder") before it pushes the personal dispatch screen with the order's id
// and the estimate. No personal form runs the session guard.
//
// The on-call form is this layer with its traits; the other personal forms override what they
// change:
//
//   class MyForm : public PersonalOrderForm {
//       MyForm() : PersonalOrderForm(familyTraits("预约用车", ServiceCodes::personalReservation(),
//                                                 FeeColumns::withEmptyReturnColumns(),
//                                                 BookingTime::Reservation),
//                                    {.negativeEstimate = "该城市未开通服务",
//                                     .orderLog = "预约下单  ＝ "}) {}
//       std::vector<booking::FormCheck> entryChecks() override;  // the checks, in order
//       PersonalOrderFields orderFields() override;              // places and keys it changes
//   };
class PersonalOrderForm : public booking::OrderForm,
                          public PersonViewControllerDelegate,
                          public places::PostAddressControllerDelegate,
                          public places::ChooiceCityViewControllerDelegate {
  public:
    static constexpr const char* kPostPath = "PersonalOrder/NewOrder";
    static constexpr const char* kOutsideReservationHours =
        "用车时间应大于下单1小时，请正确选择时间";
    static const Paths kPaths;

    // The city whose levels the form shows and in which the place picker searches: the located
    // city ("location_City") at load, later a picked pick-up's or a chosen city.
    std::string cityAddressName;
    // The city id the estimate and the order send: the levels' `CT_ID`, or a chosen city's.
    std::string CT_ID;

    const std::shared_ptr<PersonalFormRows>& rows() const { return rows_; }

    // The passenger chooser's answer: the passenger row's name and phone.
    void loadName_andTelphone_andindexRow(const std::string& name, const std::string& telephone,
                                          std::int64_t row) override;
    // The place picker's answer. By default a pick-up also names the form's city, whose levels
    // are asked again; either end measures the route anew.
    bool implementsReloadCityName_andLat_andLog_city_andIsmark() const override { return true; }
    void reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                     const std::string& lat, const std::string& lng,
                                                     const std::string& city, bool ismark) override;
    // The city chooser's answer; by default `takeChosenCity`.
    void reloadCityName_AndCityId(const std::string& cityName,
                                  const std::optional<double>& cityId) override;

    std::optional<net::Parameters> estimateParameters(const booking::RouteFigures& route) override;
    // The fees, and the form's toast for a total below 0.
    void estimateChanged(const models::AmountModel* estimate) override;

  protected:
    explicit PersonalOrderForm(booking::OrderFormTraits traits, PersonalFormTraits personal = {});

    // What every personal form has: "提交" inset 10, 44 high and rounded; a page 134 points
    // shorter than the screen; the level list and the open-order check under the indicator;
    // "系统错误"/"确定" for a failed level list and "该城市未开通服务" for an empty one.
    static booking::OrderFormTraits familyTraits(
        std::string title, booking::ServiceCodes codes,
        std::vector<booking::FeeColumns::Column> columns,
        booking::BookingTime bookingTime = booking::BookingTime::Now);

    void viewDidLoad() override;

    const Paths& paths() const override { return kPaths; }
    net::Parameters levelParameters() const override;
    net::Parameters openOrderParameters() const override;
    std::shared_ptr<booking::OrderFormRows> makeRows(double width) override;
    // The passenger row opens the passenger chooser, the place rows the place picker.
    void wireRows() override;
    void levelsArrived() override;

    // The form's checks, then the refusal without a level of the current city.
    std::vector<booking::FormCheck> formChecks() final;
    // The checks of the form, in order; by default the passenger's name and phone, the
    // destination and the pick-up.
    virtual std::vector<booking::FormCheck> entryChecks();
    booking::FormCheck passengerNameCheck();
    booking::FormCheck passengerPhoneCheck();
    // Whether the levels of the form's current city have arrived and hold one.
    bool holdsCurrentLevel() const;

    // "PO_BOOKINGLAT" and "PO_BOOKINGLONG" of the estimate: by default the device's position.
    virtual std::pair<std::string, std::string> estimateBookingPoint() const;

    // The order's values as this form holds them; forms with other places change what differs.
    virtual PersonalOrderFields orderFields();
    net::Parameters orderDictionary() override;
    // Posts the order ("PersonalOrder/NewOrder"); once it is created, the dispatch screen.
    void submit(net::Parameters dictionary) override;
    bool submitInFlight() const override;
    // The order id handed to the dispatch screen: by default as text.
    virtual net::Json handedOnOrderId(const net::Json& answered) const;

    void openPassengerChooser();
    // The place picker in the form's city, for the pick-up (true) or the destination.
    void openPlacePicker(bool pickUp);
    // The personal city chooser of `serviceType`, answering to this form.
    void openCityChooser(int serviceType);
    // The chosen city becomes the form's: its name, its id and its levels, asked again; the
    // estimate no longer holds.
    void takeChosenCity(const std::string& cityName, const std::optional<double>& cityId);

    const std::string& userId() const { return userId_; }
    const PersonalFormTraits& personalTraits() const { return personal_; }

    // Writes a debug line of `format` with its "%@" replaced by `value`; nothing without one.
    static void debugLog(const std::string& format, const std::string& value);

  private:
    // Whether an estimate may be asked, by the form's gate.
    bool mayEstimate() const;
    // The level the estimate and the order send: the one on screen, or none while a city
    // priced without levels holds none.
    std::string sentLevelId();
    // The service refused the order, or created none.
    void orderRefused(const std::string& message);
    void postAnswered(const requests::ServiceCall::Answer& answer);
    void openDispatch(const net::Json& orderId);

    PersonalFormTraits personal_;
    std::shared_ptr<PersonalFormRows> rows_;
    std::string userId_;
    std::string userName_;
    std::string userPhone_;
    requests::CallSlot posts_;
};

}  // namespace booking_personal
