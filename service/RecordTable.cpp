/*
 * Implements searches and edits on the referenced JSON array, plus static helpers that build
 * answers from rows. find and erase scan in array order and stop at the first match, while nextId
 * scans every row.
 */
#include "service/RecordTable.h"

#include <algorithm>
#include <limits>

namespace service {

nlohmann::json* RecordTable::find(const std::string& key, const nlohmann::json& value) {
    if (value.is_null()) {
        return nullptr;
    }
    for (auto& row : rows_) {
        // contains is checked before operator[], which on a non-const object would otherwise add
        // the missing key to the row.
        if (row.is_object() && row.contains(key) && row[key] == value) {
            return &row;
        }
    }
    return nullptr;
}

bool RecordTable::erase(const std::string& key, const nlohmann::json& value) {
    if (value.is_null()) {
        return false;
    }
    for (auto row = rows_.begin(); row != rows_.end(); ++row) {
        if (row->is_object() && row->contains(key) && row->at(key) == value) {
            // Only the first match is removed, and the function returns at once, before the
            // invalidated iterator could be used again.
            rows_.erase(row);
            return true;
        }
    }
    return false;
}

nlohmann::json& RecordTable::insert(nlohmann::json row) {
    rows_.push_back(std::move(row));
    return rows_.back();
}

long long RecordTable::nextId(const std::string& key) const {
    long long largest = 0;
    for (const auto& row : rows_) {
        // Ids stored as text or decimals are skipped: rows with "O_ID" 7, "9" and 12 give 13, and
        // an empty table gives 1.
        if (row.is_object() && row.contains(key) && row[key].is_number_integer()) {
            largest = std::max(largest, row[key].get<long long>());
        }
    }
    return largest + 1;
}

nlohmann::json RecordTable::pick(const nlohmann::json& row, std::initializer_list<const char*> keys,
                                 const nlohmann::json& fallback) {
    nlohmann::json picked = nlohmann::json::object();
    for (const char* key : keys) {
        picked[key] = valueOr(row, key, fallback);
    }
    return picked;
}

nlohmann::json RecordTable::valueOr(const nlohmann::json& row, const char* key,
                                    const nlohmann::json& fallback) {
    return row.is_object() && row.contains(key) ? row[key] : fallback;
}

std::string RecordTable::textOf(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // For example, 3 gives "3", true gives "true", and an object gives its compact JSON.
    return value.is_null() ? std::string() : value.dump();
}

nlohmann::json RecordTable::page(const nlohmann::json& rows, const RequestParams& params) {
    long long start = params.integerInRange("iDisplayStart", 0, std::numeric_limits<int>::max());
    long long length = params.integerInRange("iDisplayLength", 1, kLongestPage);
    nlohmann::json cut = nlohmann::json::array();
    auto total = static_cast<long long>(rows.size());
    // With 100 rows, start 95 and length 10 copy rows 95 to 99; start 120 copies none, yet
    // iTotalRecords is still 100.
    for (long long i = start; i < std::min(total, start + length); ++i) {
        cut.push_back(rows[static_cast<std::size_t>(i)]);
    }
    return {{"iTotalRecords", total}, {"aaData", std::move(cut)}};
}

}  // namespace service
