#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "booking/OrderEstimateHost.h"
#include "booking/RouteFigures.h"
#include "booking/RouteMeasurement.h"
#include "models/AmountModel.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"

namespace booking {

// The fee estimate of one order form: it owns the route measurement and the estimate request of
// the form's edition ("Order/GetAMOUNT" and its total "O_AMOUNT" in the enterprise forms), so
// that an estimate never outlives what it was computed for.
// - `measure()` after every change of an end, the vehicle level, the city or the mode: the
//   estimate and the route are dropped at once, answers still on their way are ignored, and a
//   new measurement starts when both ends are set;
// - `invalidate()` drops them without measuring (the form cleared an end);
// - `timeChanged()` after a new booking time: the estimate is asked again for the kept route.
// A failed search, a search without a route or a failed request leaves no estimate. The
// application-wide indicator brackets the request; a failure shows "网络连接错误".
//
//   estimate_ = OrderEstimate::create(sharedAs<MyForm>(),   // the form is the host
//                                     {"Order/GetAMOUNT", &models::AmountModel::O_AMOUNT});
//   estimate_->measure();                                    // a destination was chosen
//   if (!estimate_->isPresent()) { /* "计费规则为空" */ }
class OrderEstimate : public std::enable_shared_from_this<OrderEstimate> {
  public:
    // Where the edition asks for its estimate, and which answer value is the total.
    struct Pricing {
        const char* path;
        std::optional<std::string> models::AmountModel::*total;
    };

    static std::shared_ptr<OrderEstimate> create(std::weak_ptr<OrderEstimateHost> host,
                                                 Pricing pricing);

    void measure();
    void invalidate();
    void timeChanged();

    // The last measured route still in force.
    const std::optional<RouteFigures>& route() const { return route_; }
    // The estimate answer still in force, kept whole.
    const std::optional<models::AmountModel>& amountModel() const { return amount_; }
    // The total as the answer gave it; none without an estimate.
    std::optional<std::string> total() const;
    // The total's integer part (the fraction cut off), 0 without an estimate. Every reading of
    // the total goes through it: "0.80" is no rule, "-0.5" is no refusal.
    std::int64_t yuguFee() const { return yuguFee_; }
    // An estimate counts only from 1 up: a rule that prices the ride below 1 is no rule.
    bool isPresent() const { return yuguFee_ >= 1; }
    // The service refused to price the ride (the personal forms' "no rule" answers).
    bool isRefused() const { return yuguFee_ < 0; }

  private:
    OrderEstimate(std::weak_ptr<OrderEstimateHost> host, Pricing pricing);

    // Forgets the estimate (and tells the host), keeping the route or not.
    void dropEstimate(bool keepRoute);
    void routeMeasured(std::optional<RouteFigures> figures);
    void requestEstimate();
    void estimateAnswered(const requests::ServiceCall::Answer& answer);

    std::weak_ptr<OrderEstimateHost> host_;
    Pricing pricing_;
    std::shared_ptr<RouteMeasurement> measurement_;
    requests::CallSlot estimates_;
    std::optional<RouteFigures> route_;
    std::optional<models::AmountModel> amount_;
    std::int64_t yuguFee_ = 0;
};

}  // namespace booking
