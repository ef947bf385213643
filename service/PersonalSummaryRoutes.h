#pragma once

#include <set>

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The personal user's figures that the side menu and the wallet show.
//
//   GET PersonalOrder/GetOrderStatisticById       puid -> the order statistics, the balance
//                                                 ("UserBalance") and the coupon counts
//   GET PersonalOrder/GetPreferentialVolumeForApp puid, state ("2" unused, "3,4" used or
//                                                 expired), iDisplayStart, iDisplayLength
//                                                 -> iTotalRecords, aaData (one page of coupons)
class PersonalSummaryRoutes : public RouteGroup {
  public:
    // "PVD_STATE" of a coupon (4 is an expired one).
    static constexpr int kUnused = 2;
    static constexpr int kUsed = 3;

    explicit PersonalSummaryRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json statistics(const RequestParams& params);
    nlohmann::json coupons(const RequestParams& params);

    // The user's coupons whose state is one of `states`, in the table's order.
    nlohmann::json couponsOf(long long userId, const std::set<long long>& states);
    static std::set<long long> statesOf(const RequestParams& params);

    ServiceState& state_;
};

}  // namespace service
