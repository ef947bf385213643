#pragma once

#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "service/AvatarStore.h"
#include "service/LoginRecords.h"
#include "service/OrderTable.h"
#include "service/RecordTable.h"
#include "service/SmsCodes.h"

namespace service {

// Everything the service knows, in memory for the life of the process: the tables of the demo
// data as the requests change them, the login records, the SMS codes and the avatars. The router
// holds `mutex()` while a handler runs, so handlers read and write without further locking.
class ServiceState {
  public:
    // `demoData` is a prepared document (DemoData::load or DemoData::prepare).
    explicit ServiceState(nlohmann::json demoData, std::optional<int> fixedSmsCode = std::nullopt);

    std::mutex& mutex() { return mutex_; }

    // The table of that name; an unknown name is an empty table that requests may fill.
    RecordTable table(const std::string& name);
    // The orders of an edition (demo tables "orders" and "personalOrders"). They live in a table of
    // their own, not under `table()`, and may be used without holding `mutex()`.
    OrderTable& orders(Edition edition);
    // A setting of the demo data such as "appVersion"; null when absent.
    const nlohmann::json& setting(const std::string& name) const;

    LoginRecords& loginRecords() { return loginRecords_; }
    SmsCodes& smsCodes() { return smsCodes_; }
    AvatarStore& avatars() { return avatars_; }

    // Back to the demo data as loaded: tables, orders, login records, codes and avatars.
    void reset();

    // The demo tables that hold the orders of each edition.
    static constexpr const char* kEnterpriseOrders = "orders";
    static constexpr const char* kPersonalOrders = "personalOrders";

  private:
    void loadOrders();
    // Removes the named table from the data and answers its rows.
    nlohmann::json takeTable(const char* name);

    std::mutex mutex_;
    nlohmann::json demoData_;
    nlohmann::json data_;
    LoginRecords loginRecords_;
    SmsCodes smsCodes_;
    AvatarStore avatars_;
    OrderTable enterpriseOrders_{Edition::Enterprise};
    OrderTable personalOrders_{Edition::Personal};
};

}  // namespace service
