/*
 * Reads and writes single fields of order rows: text reads that give "" for missing or non-text
 * values, state changes stamped with their time, and demo times given as minute offsets turned
 * into formatted local times.
 */
#include "service/OrderRow.h"

#include "service/LocalTime.h"
#include "service/RecordTable.h"

namespace service {

namespace {

constexpr std::time_t kSecondsPerMinute = 60;

}  // namespace

std::string OrderRow::text(const nlohmann::json& row, const char* key) {
    const nlohmann::json value = RecordTable::valueOr(row, key, "");
    return value.is_string() ? value.get<std::string>() : std::string();
}

void OrderRow::setState(nlohmann::json& order, const std::string& state, std::time_t now) {
    order["O_ORDERSTATUS"] = state;
    order[kStateSince] = static_cast<long long>(now);
}

void OrderRow::settleDemoTimes(nlohmann::json& rows, std::time_t now) {
    if (!rows.is_array()) {
        return;
    }
    for (auto& row : rows) {
        const nlohmann::json minutes = RecordTable::valueOr(row, kMinutesFromStart, nullptr);
        if (!minutes.is_object()) {
            continue;
        }
        for (const auto& [key, offset] : minutes.items()) {
            if (offset.is_number_integer()) {
                // With now at t, an offset of 30 writes the formatted time of t + 1800 seconds,
                // and a negative offset gives a time before the start. Offsets that are not
                // integers leave their key untouched.
                row[key] = LocalTime::format(now + offset.get<std::time_t>() * kSecondsPerMinute);
            }
        }
    }
}

}  // namespace service
