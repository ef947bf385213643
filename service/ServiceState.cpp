#include "service/ServiceState.h"

namespace service {

ServiceState::ServiceState(nlohmann::json demoData, std::optional<int> fixedSmsCode)
    : demoData_(std::move(demoData)), data_(demoData_), smsCodes_(fixedSmsCode) {}

RecordTable ServiceState::table(const std::string& name) {
    nlohmann::json& rows = data_[name];
    if (!rows.is_array()) {
        rows = nlohmann::json::array();
    }
    return RecordTable(rows);
}

const nlohmann::json& ServiceState::setting(const std::string& name) const {
    static const nlohmann::json kAbsent;
    auto found = data_.find(name);
    return found == data_.end() ? kAbsent : *found;
}

void ServiceState::reset() {
    data_ = demoData_;
    loginRecords_.clear();
    smsCodes_.clear();
    avatars_.clear();
}

}  // namespace service
