#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "service/Edition.h"

namespace service {

// The orders of one edition: enterprise orders belong to a customer ("C_ID"), personal orders to
// a personal user ("PU_ID"). A row keeps every key of an order under the server's names, its
// values as texts ("128.50", "未接订单", "" for an unused key), except "O_ID" and the owner's id,
// which are integers; lower-case keys are the stand-in's own bookkeeping and never part of an
// answer.
//
// The table guards itself with a mutex of its own, so a handler may use it without holding the
// service's state lock (the dispatch wait, for one). Readers get copies; changes go through
// `update`, which runs under the table's lock, so a change never interleaves with another.
class OrderTable {
  public:
    // The states of an order that waits for a driver: such an order blocks a new one.
    static constexpr const char* kWaitingEnterprise = "未接订单";
    static constexpr const char* kWaitingPersonal = "新订单";

    explicit OrderTable(Edition edition);
    OrderTable(const OrderTable&) = delete;
    OrderTable& operator=(const OrderTable&) = delete;

    Edition edition() const { return edition_; }
    // "C_ID" or "PU_ID".
    const char* ownerKey() const;
    // The state that a newly posted order starts in.
    const char* waitingState() const;

    // Replaces every row (the demo data at start and after a reset). Throws std::runtime_error
    // for a row that is not an object with integer "O_ID" and owner id, or a repeated "O_ID".
    void load(const nlohmann::json& rows);
    // Stores a new order under the next free id and answers the stored row. `order` must be an
    // object with the owner's integer id (std::invalid_argument otherwise); its "O_ID" is set by
    // the table, and its state starts now (`OrderRow::kStateSince`), so that the demo's progress
    // moves it on.
    nlohmann::json insert(nlohmann::json order);

    std::optional<nlohmann::json> find(long long orderId) const;
    // The order with that id; refuses an unknown one with the service's "订单不存在".
    nlohmann::json byId(long long orderId) const;
    // The owner's orders, newest (largest id) first.
    nlohmann::json ofOwner(long long ownerId) const;
    // The owner's newest order that waits for a driver, if any.
    std::optional<nlohmann::json> waitingOrderOf(long long ownerId) const;
    // Runs `change` on the order under the table's lock and answers the changed row; nothing when
    // there is no such order. `change` must leave "O_ID" and the owner's id as they are.
    std::optional<nlohmann::json> update(long long orderId,
                                         const std::function<void(nlohmann::json&)>& change);
    // Every row, newest first.
    nlohmann::json all() const;

  private:
    nlohmann::json* rowOf(long long orderId);
    long long nextIdLocked() const;
    nlohmann::json newestFirst(const std::function<bool(const nlohmann::json&)>& keep) const;

    Edition edition_;
    mutable std::mutex mutex_;
    nlohmann::json rows_ = nlohmann::json::array();
};

}  // namespace service
