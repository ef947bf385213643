#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "booking/ChosenCity.h"
#include "booking/FeeColumns.h"
#include "booking/FormCheck.h"
#include "booking/HandedOnValues.h"
#include "booking/LevelPager.h"
#include "booking/OpeningPosition.h"
#include "booking/OrderEstimate.h"
#include "booking/OrderEstimateHost.h"
#include "booking/OrderFormRows.h"
#include "booking/OrderFormTraits.h"
#include "booking/ReservationTimeRule.h"
#include "booking/TimePanel.h"
#include "booking/Trip.h"
#include "booking/TripEstimate.h"
#include "models/RuleModel.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextFieldDelegate.h"
#include "ui/ViewController.h"

namespace booking {

// The order form of either edition, up to the moment the order goes on. It loads the vehicle
// levels, lays out the edition's rows, the level pager, the fee columns and the button that goes
// on, keeps the one estimate of the form and the booking-time panel, and on that button runs
// the form's checks, then the open-order check, builds the order dictionary and submits it.
// The home sets the form's opening position before the view loads.
//
// An edition says where its requests go and what they carry, makes its rows and submits; each
// form then adds its traits, its checks, its dictionary and its places:
//
//   class MyEditionForm : public OrderForm {
//       const Paths& paths() const override;        // levels, estimate, open-order check
//       net::Parameters levelParameters() const override;
//       net::Parameters openOrderParameters() const override;
//       std::optional<net::Parameters> estimateParameters(const RouteFigures&) override;
//       std::shared_ptr<OrderFormRows> makeRows(double width) override;
//       void submit(net::Parameters dictionary) override;   // post it, or hand it on
//   };
class OrderForm : public ui::ViewController,
                  public OrderEstimateHost,
                  public ui::TextFieldDelegate,
                  public OpeningPosition {
  public:
    // Where an edition's forms send their requests, and which estimate value is the total.
    struct Paths {
        const char* levels;
        OrderEstimate::Pricing pricing;
        const char* openOrder;
    };
    static constexpr const char* kOpenOrderRefused = "您当前存在未接订单,请先取消后再重新下单!";

    // The destination's coordinates as the address picker gave them; empty until chosen.
    std::string mdLat;
    std::string mdlng;
    // The vehicle levels of the last level-list answer.
    std::vector<models::RuleModel> Mutadata;

    const std::shared_ptr<OrderEstimate>& estimate() const { return estimate_; }
    // None on a form that prices nothing.
    const std::shared_ptr<LevelPager>& levelPager() const { return pager_; }
    const std::shared_ptr<FeeColumns>& fees() const { return fees_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }

    // The button that goes on: the form's checks, then the open-order check, then the submit.
    void nextClick();
    // A tap on the time row: the time panel, unless it is open already.
    void openTimePanel();
    const std::shared_ptr<TimePanel>& timePanel() const { return timePanel_; }

    void textFieldDidBeginEditing(ui::TextField& field) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    bool textFieldShouldReturn(ui::TextField& field) override;

    std::optional<mapkit::DrivingRoutePlan> routeEnds() const override;
    // The route from one end to the other as the rows hold them; none while a coordinate is
    // missing, so that nothing is measured from or to (0, 0).
    static std::optional<mapkit::DrivingRoutePlan> routeBetween(const std::string& fromLat,
                                                                const std::string& fromLng,
                                                                const std::string& toLat,
                                                                const std::string& toLng);
    // Shows the estimate's fees, or zeros when it no longer holds.
    void estimateChanged(const models::AmountModel* estimate) override;

  protected:
    explicit OrderForm(OrderFormTraits traits);

    // The level of the order as decimal text: the one on screen (`refreshLevelId`), or the one a
    // form without levels is given.
    std::string VL_ID;

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    // What the edition says.
    virtual const Paths& paths() const = 0;
    virtual net::Parameters levelParameters() const = 0;
    virtual net::Parameters openOrderParameters() const = 0;
    // The rows, made once as the form lays out.
    virtual std::shared_ptr<OrderFormRows> makeRows(double width) = 0;
    // Wires the rows' taps once they are on the page; the time row opens the time panel.
    virtual void wireRows();
    // Rows a form adds to its edition's, before the pager is placed under them.
    virtual void extendRows(OrderFormRows& rows);
    // The open-order check let the order go on and the form is still on top.
    virtual void submit(net::Parameters dictionary) = 0;

    // The form's checks before the open-order check, in its order.
    virtual std::vector<FormCheck> formChecks() = 0;
    // Runs `formChecks`, telling the person of the first that fails; a form may do more first.
    virtual bool formChecksPass();
    virtual net::Parameters orderDictionary() = 0;
    // A level list answered and became `Mutadata`, before the pager shows it.
    virtual void levelsArrived();
    // Whether the answer to the last level request is the one held: false while a list asked
    // again is on its way, and after it failed.
    bool levelsCurrent() const { return levelsCurrent_; }
    // Whether the order the form goes on with is still being submitted (a post in flight); the
    // button is refused meanwhile, as during the open-order check.
    virtual bool submitInFlight() const;

    // Every value the time picker comes to rest on, "yyyy-MM-dd HH:mm", once as it opens and
    // after every turn: kept for "确定时间", or refused outside the reservation hours.
    virtual void timePicked(const std::string& time);
    // Removes an open time panel and lifts the dimming.
    void closeTimePanel();
    // The reservation hours' rule of a form booked ahead; none in the other forms.
    const std::optional<ReservationTimeRule>& reservationTime() const { return reservation_; }
    // The picker's value while the time panel is open, as "yyyy-MM-dd HH:mm".
    const std::string& pickedTime() const { return dateTime_; }

    // Asks for the level list; an answer to an earlier request is then ignored.
    void requestLevels();
    // The checks passed, the open-order check is being asked, or the order is being submitted.
    bool goingOn() const;
    // Pushes a chooser over the form, animated, and answers whether it could: a form outside a
    // navigation pushes nothing.
    bool pushChooser(std::shared_ptr<ui::ViewController> chooser);
    // The checks that the pick-up row shows a place ("乘车地址为空") and that a destination was
    // chosen ("请选择目的地").
    FormCheck pickUpCheck(FormCheck::Notice notice = FormCheck::Notice::Alert);
    FormCheck destinationCheck(FormCheck::Notice notice = FormCheck::Notice::Alert);
    // Forms whose direction the person switches send another service type from then on.
    void setServiceCodes(const ServiceCodes& codes) { traits_.codes = codes; }
    // The level on screen as `VL_ID` text; it keeps its earlier value when no level is there.
    const std::string& refreshLevelId();
    // The check that an estimate is there, told with the toast `noEstimate`.
    FormCheck estimateCheck();
    // The trip as the form's rows and places hold it; the edition names its city. The pick-up is
    // the home's or the picked place, `yuyuelat`/`yuyuelng`.
    Trip trip();
    // The estimate of that trip, booked from where the device is; the edition names its city.
    TripEstimate tripEstimate();
    // The service type, the level, the route and the estimate, as the dispatch screen shows them.
    void handOnEstimate(HandedOnValues& values) const;
    bool isTopScreen();

    void toast(const std::string& message);
    void alert(const std::string& message);

    const OrderFormTraits& traits() const { return traits_; }
    const std::shared_ptr<OrderFormRows>& formRows() const { return rows_; }

    // A place chosen for one end: its coordinates, and its row showing it.
    void showPickUp(const std::string& place, const std::string& lat, const std::string& lng);
    void showDestination(const std::string& place, const std::string& lat, const std::string& lng);

    // A new city for a form that books in a city of its own: both place rows back to their
    // prompts with no place behind them, so that nothing is measured or ordered between the
    // other city's places, and the estimate gone.
    void clearPlaces(const std::string& pickUpPrompt);

    // A place picked for one end of a form that books in `city`: one of another city is refused
    // with the alert `refusal` and changes nothing; else it shows in its row and the route is
    // measured anew, as either end prices the order.
    void takePlaceIn(const ChosenCity& city, const std::optional<std::string>& placeCity,
                     bool pickUp, const std::string& place, const std::string& lat,
                     const std::string& lng, const std::string& refusal);

  private:
    void layoutForm();
    // The level pager and the fee columns under the rows.
    void addPricing(double width, double screenHeight);
    void addSubmitButton();
    void levelsAnswered(const requests::ServiceCall::Answer& answer);
    void levelsFailed(const http::Error& error);
    void openOrderAnswered(const requests::ServiceCall::Answer& answer);
    void timeConfirmed();
    // "确定时间", by the form's `BookingTime`: the current minute, or the picked time when it is
    // later (an earlier one is refused with an alert and leaves the current minute); in a
    // reservation the time kept, unless it lies before the preset.
    void confirmTime();
    // The time row's text before the person picks one.
    std::string defaultTime() const;

    OrderFormTraits traits_;
    std::shared_ptr<OrderEstimate> estimate_;
    std::shared_ptr<ui::ScrollView> backScrollview_;
    std::shared_ptr<OrderFormRows> rows_;
    std::shared_ptr<LevelPager> pager_;
    std::shared_ptr<FeeColumns> fees_;
    std::shared_ptr<ui::Button> nextButton_;
    std::shared_ptr<TimePanel> timePanel_;
    std::optional<ReservationTimeRule> reservation_;
    // The picker's value while the panel is open.
    std::string dateTime_;
    requests::CallSlot levels_;
    bool levelsCurrent_ = false;
    // While the open-order check is in flight the button sends no second one.
    requests::CallSlot openOrders_;
};

}  // namespace booking
