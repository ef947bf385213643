#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "booking/FeePanel.h"
#include "booking/HandedOnValues.h"
#include "booking/LevelPager.h"
#include "booking/OpeningPosition.h"
#include "booking/OrderEstimate.h"
#include "booking/OrderEstimateHost.h"
#include "booking/OrderFormTraits.h"
#include "booking/TimePanel.h"
#include "booking_enterprise/BusRidViewControllerDelegate.h"
#include "booking_enterprise/OrderFields.h"
#include "booking_enterprise/OrderFormPanel.h"
#include "booking_enterprise/OrderUser.h"
#include "common/CallSlot.h"
#include "common/ServiceCall.h"
#include "models/RuleModel.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextFieldDelegate.h"
#include "ui/ViewController.h"

namespace booking_enterprise {

// The base of the enterprise order forms: what they share up to the reason step. It loads the
// vehicle levels ("Order/GetVehcLevelList") and the located city's id ("Order/GetIdByCityName"),
// lays out the rows, the level pager, the fee panel and "下一步", keeps the one estimate of the
// form, opens the rider and approver chooser, and on "下一步" runs the form's own checks, then
// the open-order check ("Order/GetOrderToCid"), builds the order dictionary and hands it with
// the estimate to the reason step. The home sets the form's opening position before the view
// loads; each form uses what it needs of its seven values.
//
// A form subclasses it with its traits and adds its checks, its dictionary and its places:
//
//   class MyForm : public EnterpriseOrderForm {
//       MyForm() : EnterpriseOrderForm({"标题", ServiceCodes::reservation(), ...}) {}
//       bool formChecksPass() override;                 // toasts/alerts in the form's order
//       net::Parameters orderDictionary() override;     // OrderDictionary::common(orderFields())
//       std::string estimateCityId() const override;
//   };
class EnterpriseOrderForm : public ui::ViewController,
                            public booking::OrderEstimateHost,
                            public ui::TextFieldDelegate,
                            public BusRidViewControllerDelegate,
                            public booking::OpeningPosition {
  public:
    static constexpr const char* kLevelsPath = "Order/GetVehcLevelList";
    static constexpr const char* kCityIdPath = "Order/GetIdByCityName";
    static constexpr const char* kOpenOrderPath = "Order/GetOrderToCid";
    static constexpr const char* kCityNotServed = "当前城市未开通服务";

    // The destination's coordinates as the address picker gave them; empty until chosen.
    std::string mdLat;
    std::string mdlng;
    // The vehicle levels of the last level-list answer.
    std::vector<models::RuleModel> Mutadata;
    // The located city's id as the service answered it; none until it has.
    std::optional<net::Json> CityId;

    const std::shared_ptr<booking::OrderEstimate>& estimate() const { return estimate_; }
    const std::shared_ptr<OrderFormPanel>& panel() const { return panel_; }
    // None on a form that prices nothing.
    const std::shared_ptr<booking::LevelPager>& levelPager() const { return pager_; }
    const std::shared_ptr<booking::FeePanel>& feePanel() const { return fees_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }

    // "下一步": the form's checks, then the open-order check, then the hand-over.
    void nextClick();
    // A tap on the time row: the time panel, unless it is open already.
    void openTimePanel();
    const std::shared_ptr<booking::TimePanel>& timePanel() const { return timePanel_; }

    void loadName_andTelphone_andindexRow(const std::string& name, const std::string& telephone,
                                          std::int64_t row) override;

    void textFieldDidBeginEditing(ui::TextField& field) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    bool textFieldShouldReturn(ui::TextField& field) override;

    std::optional<mapkit::DrivingRoutePlan> routeEnds() const override;
    std::optional<net::Parameters> estimateParameters(const booking::RouteFigures& route) override;
    void estimateChanged(const models::AmountModel* estimate) override;

  protected:
    explicit EnterpriseOrderForm(booking::OrderFormTraits traits);

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    // Every value the time picker comes to rest on, "yyyy-MM-dd HH:mm", once as it opens and
    // after every turn. By default it is only kept for "确定时间".
    virtual void timePicked(const std::string& time);
    // "确定时间": by default the current minute, or the picked time when it is later; an
    // earlier one is refused with an alert and leaves the current minute.
    virtual void confirmTime();
    // Removes an open time panel and lifts the dimming.
    void closeTimePanel();

    // The form's own checks before the open-order check, in its order; each failing one tells
    // the person and answers false.
    virtual bool formChecksPass() = 0;
    virtual net::Parameters orderDictionary() = 0;
    // "CT_ID" of the estimate.
    virtual std::string estimateCityId() const = 0;
    // The time row's text before the person picks one.
    virtual std::string defaultTime() const;
    // The picker's value while the time panel is open, as "yyyy-MM-dd HH:mm".
    const std::string& pickedTime() const { return dateTime_; }
    // Rows a form adds to the common ones, before the pager is placed under them.
    virtual void extendPanel(OrderFormPanel& panel);

    // The route from one end to the other as the rows hold them; none while a coordinate is
    // missing, so that nothing is measured from or to (0, 0).
    static std::optional<mapkit::DrivingRoutePlan> routeBetween(const std::string& fromLat,
                                                                const std::string& fromLng,
                                                                const std::string& toLat,
                                                                const std::string& toLng);
    // Forms whose direction the person switches send another service type from then on.
    void setServiceCodes(const booking::ServiceCodes& codes) { traits_.codes = codes; }

    // The level on screen as `VL_ID` text; it keeps its earlier value when no level is there.
    const std::string& refreshLevelId();
    // The common keys as this form holds them; forms with other places change what differs.
    OrderFields orderFields();
    // `CityId` as the decimal text the order sends; empty when none was answered.
    std::string cityIdText() const;
    bool cityIsServed() const;
    void postCityID();
    void openPersonChooser(bool rider);
    // The single-device check of the stored login record; fire and forget.
    static void runSessionGuard();

    void toast(const std::string& message);
    void alert(const std::string& message);

    const booking::OrderFormTraits& traits() const { return traits_; }
    const OrderUser& user() const { return user_; }

  private:
    void layoutForm();
    // The level pager and the fee panel under the rows.
    void addPricing(double width, double screenHeight);
    void addNextButton();
    void wirePanel();
    void requestLevels();
    void levelsAnswered(const common::ServiceCall::Answer& answer);
    void levelsFailed(const http::Error& error);
    void cityIdAnswered(const common::ServiceCall::Answer& answer);
    void cityIdFailed(const http::Error& error);
    void openOrderAnswered(const common::ServiceCall::Answer& answer);
    void handOver(net::Parameters messdic);
    void handOnEstimate(booking::HandedOnValues& values) const;
    bool isTopScreen();
    void timeConfirmed();

    booking::OrderFormTraits traits_;
    OrderUser user_;
    std::string VL_ID;
    std::shared_ptr<booking::OrderEstimate> estimate_;
    std::shared_ptr<ui::ScrollView> backScrollview_;
    std::shared_ptr<OrderFormPanel> panel_;
    std::shared_ptr<booking::LevelPager> pager_;
    std::shared_ptr<booking::FeePanel> fees_;
    std::shared_ptr<ui::Button> nextButton_;
    std::shared_ptr<booking::TimePanel> timePanel_;
    // The picker's value while the panel is open.
    std::string dateTime_;
    common::CallSlot cityIds_;
    // While the open-order check is in flight "下一步" sends no second one.
    common::CallSlot openOrders_;
};

}  // namespace booking_enterprise
