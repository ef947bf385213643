#pragma once

#include <memory>
#include <optional>
#include <string>

#include "booking/OrderForm.h"
#include "booking_enterprise/BusRidViewControllerDelegate.h"
#include "booking_enterprise/EnterpriseFormRows.h"
#include "booking_enterprise/EnterpriseFormTraits.h"
#include "booking_enterprise/EnterpriseOrderFields.h"
#include "booking_enterprise/OrderUser.h"
#include "places/CurrentPosttionControllerDelegate.h"
#include "places/NowAddressViewControllerDelegate.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"

namespace booking_enterprise {

// The enterprise layer of the order forms: the logged-in enterprise user as the rider, the
// rider and approver chooser, the address picker, the located city's id ("Order/GetIdByCityName"),
// the "O_"-keyed estimate and order, the enterprise paths ("Order/GetVehcLevelList",
// "Order/GetAMOUNT", "Order/GetOrderToCid") and the session guard. Its submit hands the order
// dictionary with the estimate to the reason step ("用车事由"), which posts it.
//
// A form subclasses it with its traits and adds its checks, its dictionary and its places (the
// address picker answers `reloadCityName_andLat_andLog_andaddType_city_andismark`):
//
//   class MyForm : public EnterpriseOrderForm {
//       MyForm() : EnterpriseOrderForm({"标题", booking::ServiceCodes::reservation(), ...}) {}
//       std::vector<booking::FormCheck> formChecks() override;   // in the form's order
//       // EnterpriseOrderDictionary::common(orderFields())
//       net::Parameters orderDictionary() override;
//       std::string estimateCityId() const override;
//   };
class EnterpriseOrderForm : public booking::OrderForm,
                            public BusRidViewControllerDelegate,
                            public places::NowAddressViewControllerDelegate {
  public:
    static constexpr const char* kCityIdPath = "Order/GetIdByCityName";
    static constexpr const char* kCityNotServed = "当前城市未开通服务";
    static const Paths kPaths;

    // The located city's id as the service answered it; none until it has.
    std::optional<net::Json> CityId;

    const std::shared_ptr<EnterpriseFormRows>& rows() const { return rows_; }

    void loadName_andTelphone_andindexRow(const std::string& name, const std::string& telephone,
                                          std::int64_t row) override;

    std::optional<net::Parameters> estimateParameters(const booking::RouteFigures& route) override;
    // The fees, and the toast `noBillingRule` for an estimate below 1.
    void estimateChanged(const models::AmountModel* estimate) override;

  protected:
    explicit EnterpriseOrderForm(booking::OrderFormTraits traits,
                                 EnterpriseFormTraits enterprise = {});

    void viewDidLoad() override;

    const Paths& paths() const override { return kPaths; }
    net::Parameters levelParameters() const override;
    net::Parameters openOrderParameters() const override;
    std::shared_ptr<booking::OrderFormRows> makeRows(double width) override;
    void wireRows() override;
    // The checks, with the session guard before or after them where the form runs it.
    bool formChecksPass() override;
    // Hands the order with the estimate to the reason step.
    void submit(net::Parameters messdic) override;

    // "CT_ID" of the estimate.
    virtual std::string estimateCityId() const = 0;

    // The common keys as this form holds them; forms with other places change what differs.
    EnterpriseOrderFields orderFields();
    // `CityId` as the decimal text the order sends; empty when none was answered.
    std::string cityIdText() const;
    bool cityIsServed() const;
    void postCityID();
    void openPersonChooser(bool rider);
    // The address picker for the pick-up (true) or the destination, searching `city` where the
    // form books in one of its own.
    void openAddressPicker(bool pickUp, std::optional<std::string> city = std::nullopt);
    // The city chooser of the service type, handing its city to `delegate`.
    void openCityChooser(std::weak_ptr<places::CurrentPosttionControllerDelegate> delegate,
                         int serviceType);
    // The single-device check of the stored login record; fire and forget.
    static void runSessionGuard();

    // The checks that a served city is located, and that an approver is named where the
    // company needs one ("请输入审批人！" as an alert, "请输入审批人" as a toast).
    booking::FormCheck servedCityCheck();
    booking::FormCheck approverCheck(booking::FormCheck::Notice notice);

    const OrderUser& user() const { return user_; }

  private:
    void cityIdAnswered(const requests::ServiceCall::Answer& answer);
    void cityIdFailed(const http::Error& error);

    EnterpriseFormTraits enterprise_;
    OrderUser user_;
    std::shared_ptr<EnterpriseFormRows> rows_;
    requests::CallSlot cityIds_;
};

}  // namespace booking_enterprise
