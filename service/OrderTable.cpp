/*
 * Keeps one edition's orders as a JSON array behind the table's own mutex. A load validates every
 * row before it replaces the array, and an insert takes the next id in the edition's range. Reads
 * answer copies, filtered and sorted by descending id. An update applies its change to a copy and
 * writes it back with the id and owner restored. Every public method takes the lock itself, and
 * the helpers that need it held, rowOf and nextIdLocked, are called only from update and insert.
 */
#include "service/OrderTable.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <stdexcept>

#include "service/OrderRow.h"
#include "service/Refusal.h"

namespace service {

namespace {

// Enterprise and personal ids come from ranges far apart, so an id sent to the wrong edition's
// path finds nothing instead of another customer's order.
constexpr long long kFirstEnterpriseId = 1001;
constexpr long long kFirstPersonalId = 5001;

long long idOf(const nlohmann::json& row) {
    return row.at("O_ID").get<long long>();
}

// Presence is checked first because operator[] on a const object with a missing key is not
// allowed; only integral JSON numbers pass, so 12.5 or "12" are refused.
bool hasInteger(const nlohmann::json& row, const char* key) {
    return row.contains(key) && row[key].is_number_integer();
}

}  // namespace

OrderTable::OrderTable(Edition edition) : edition_(edition) {}

const char* OrderTable::ownerKey() const {
    return edition_ == Edition::Enterprise ? "C_ID" : "PU_ID";
}

const char* OrderTable::waitingState() const {
    return edition_ == Edition::Enterprise ? kWaitingEnterprise : kWaitingPersonal;
}

void OrderTable::load(const nlohmann::json& rows) {
    if (!rows.is_array()) {
        throw std::runtime_error("orders must be an array");
    }
    // Every row is checked before the lock is taken and the array replaced, so a failing load
    // leaves the old rows in place.
    std::set<long long> ids;
    for (const auto& row : rows) {
        if (!row.is_object() || !hasInteger(row, "O_ID") || !hasInteger(row, ownerKey())) {
            throw std::runtime_error(std::string("every order needs the integers \"O_ID\" and \"") +
                                     ownerKey() + "\"");
        }
        if (!ids.insert(idOf(row)).second) {
            throw std::runtime_error("the order id " + std::to_string(idOf(row)) +
                                     " is used twice");
        }
    }
    std::scoped_lock lock(mutex_);
    rows_ = rows;
}

nlohmann::json OrderTable::insert(nlohmann::json order) {
    if (!order.is_object() || !hasInteger(order, ownerKey())) {
        throw std::invalid_argument(std::string("an order must be an object with the integer \"") +
                                    ownerKey() + "\"");
    }
    // The id is chosen and the row appended under one hold of the lock, so two inserts never get
    // the same id.
    order[OrderRow::kStateSince] = static_cast<long long>(std::time(nullptr));
    std::scoped_lock lock(mutex_);
    order["O_ID"] = nextIdLocked();
    rows_.push_back(std::move(order));
    return rows_.back();
}

std::optional<nlohmann::json> OrderTable::find(long long orderId) const {
    std::scoped_lock lock(mutex_);
    for (const auto& row : rows_) {
        if (idOf(row) == orderId) {
            return row;
        }
    }
    return std::nullopt;
}

nlohmann::json OrderTable::byId(long long orderId) const {
    auto order = find(orderId);
    if (!order) {
        throw Refusal("订单不存在");
    }
    return *order;
}

nlohmann::json OrderTable::ofOwner(long long ownerId) const {
    const char* key = ownerKey();
    // The comparison with a long long matches only integer owner ids, which load and insert
    // require of every row.
    return newestFirst([&](const nlohmann::json& row) { return row[key] == ownerId; });
}

std::optional<nlohmann::json> OrderTable::waitingOrderOf(long long ownerId) const {
    const char* key = ownerKey();
    const std::string waiting = waitingState();
    nlohmann::json found = newestFirst([&](const nlohmann::json& row) {
        // A row with no state counts as not waiting.
        return row[key] == ownerId && row.value("O_ORDERSTATUS", std::string()) == waiting;
    });
    if (found.empty()) {
        return std::nullopt;
    }
    return found.front();
}

std::optional<nlohmann::json> OrderTable::update(
    long long orderId, const std::function<void(nlohmann::json&)>& change) {
    std::scoped_lock lock(mutex_);
    nlohmann::json* row = rowOf(orderId);
    if (row == nullptr) {
        return std::nullopt;
    }
    // The change works on a copy, so one that throws leaves the order as it was.
    nlohmann::json changed = *row;
    change(changed);
    // Restoring the id and owner after the change keeps them fixed even when the change overwrites
    // them.
    changed["O_ID"] = orderId;
    changed[ownerKey()] = (*row)[ownerKey()];
    *row = std::move(changed);
    return *row;
}

nlohmann::json OrderTable::all() const {
    return newestFirst([](const nlohmann::json&) { return true; });
}

nlohmann::json* OrderTable::rowOf(long long orderId) {
    for (auto& row : rows_) {
        if (idOf(row) == orderId) {
            return &row;
        }
    }
    return nullptr;
}

// Starts just below the edition's first id, so an empty table gives 1001 or 5001; otherwise it
// gives one past the largest id present, so rows 5001 and 5007 give 5008.
long long OrderTable::nextIdLocked() const {
    long long largest =
        (edition_ == Edition::Enterprise ? kFirstEnterpriseId : kFirstPersonalId) - 1;
    for (const auto& row : rows_) {
        largest = std::max(largest, idOf(row));
    }
    return largest + 1;
}

nlohmann::json OrderTable::newestFirst(
    const std::function<bool(const nlohmann::json&)>& keep) const {
    nlohmann::json found = nlohmann::json::array();
    {
        std::scoped_lock lock(mutex_);
        for (const auto& row : rows_) {
            if (keep(row)) {
                found.push_back(row);
            }
        }
    }
    // The sort runs on the copies after the lock is released, and a larger id counts as newer.
    std::sort(found.begin(), found.end(),
              [](const nlohmann::json& a, const nlohmann::json& b) { return idOf(a) > idOf(b); });
    return found;
}

}  // namespace service
