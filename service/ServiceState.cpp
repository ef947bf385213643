/*
 * Keeps the service's data in memory: an untouched copy of the demo document, a working copy that
 * tables read and write, and the two order tables lifted out of the working copy. reset restores
 * the working copy from the untouched one, then rebuilds the orders the same way the constructor
 * does.
 */
#include "service/ServiceState.h"

#include <ctime>

#include "service/OrderRow.h"

namespace service {

ServiceState::ServiceState(nlohmann::json demoData, std::optional<int> fixedSmsCode)
    : demoData_(std::move(demoData)), data_(demoData_), smsCodes_(fixedSmsCode) {
    loadOrders();
}

RecordTable ServiceState::table(const std::string& name) {
    // operator[] adds a missing name to data_, and a non-array value is replaced by an empty
    // array, so rows a request adds stay in the data.
    nlohmann::json& rows = data_[name];
    if (!rows.is_array()) {
        rows = nlohmann::json::array();
    }
    return RecordTable(rows);
}

OrderTable& ServiceState::orders(Edition edition) {
    return edition == Edition::Enterprise ? enterpriseOrders_ : personalOrders_;
}

const nlohmann::json& ServiceState::setting(const std::string& name) const {
    // A static null lets an absent setting still be answered by reference.
    static const nlohmann::json kAbsent;
    auto found = data_.find(name);
    return found == data_.end() ? kAbsent : *found;
}

void ServiceState::reset() {
    // demoData_ still holds both order tables, since only data_ had them taken out, so loadOrders
    // finds them again.
    data_ = demoData_;
    loginRecords_.clear();
    smsCodes_.clear();
    avatars_.clear();
    loadOrders();
}

void ServiceState::loadOrders() {
    // The order tables keep the only copy, so no handler reads stale orders through `table()`.
    // Demo orders booked "in 30 minutes" are so from every start and every reset.
    std::time_t now = std::time(nullptr);
    nlohmann::json enterprise = takeTable(kEnterpriseOrders);
    nlohmann::json personal = takeTable(kPersonalOrders);
    OrderRow::settleDemoTimes(enterprise, now);
    OrderRow::settleDemoTimes(personal, now);
    enterpriseOrders_.load(enterprise);
    personalOrders_.load(personal);
}

nlohmann::json ServiceState::takeTable(const char* name) {
    auto rows = data_.find(name);
    if (rows == data_.end()) {
        return nlohmann::json::array();
    }
    nlohmann::json taken = std::move(*rows);
    data_.erase(name);
    return taken;
}

}  // namespace service
