#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "service/RecordTable.h"
#include "service/ServiceState.h"

namespace service {

// The recharge orders of personal users (demo table "rechargeOrders", empty at start; ids from
// 9001), each paid through one channel ("chat" or "wallet"). A row keeps the amount and the
// service's own gift in cents and as text, the gift per multiple that the client named (recorded,
// never trusted), its state ("created", then "paid"), the payment platform's values and the
// confirmations the client sent. An order is paid once, and only its payment credits the user's
// balance; callers hold the service's lock.
class RechargeOrders {
  public:
    static constexpr const char* kCreated = "created";
    static constexpr const char* kPaid = "paid";

    explicit RechargeOrders(ServiceState& state);

    // A new order in state "created"; answers the stored row.
    nlohmann::json& create(long long userId, const std::string& channel, long long amountCents,
                           const std::string& clientGiftPerMultiple);
    nlohmann::json* byId(long long orderId);
    nlohmann::json* byPrepayId(const std::string& prepayId);
    // Marks a created order paid and credits its amount and gift to its user; false, changing
    // nothing, for an order that is not in state "created".
    bool pay(nlohmann::json& order);
    // Every order as the payment hook lists it, in order of creation.
    nlohmann::json all() { return table_.rows(); }

  private:
    ServiceState& state_;
    RecordTable table_;
};

}  // namespace service
