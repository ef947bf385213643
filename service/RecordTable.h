#pragma once

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace service {

// One table of the service's records: a JSON array of objects whose keys are the server's own
// names ("C_ID", "PU_PHONE", ...), so that answers can be cut from the rows without renaming.
// The table is a view: it edits the array it was made on.
class RecordTable {
  public:
    explicit RecordTable(nlohmann::json& rows) : rows_(rows) {}

    nlohmann::json& rows() { return rows_; }

    // The first row whose `key` equals `value` (the number 3 and the text "3" differ), or null.
    // A null value matches nothing: a record without a reference refers to no row.
    nlohmann::json* find(const std::string& key, const nlohmann::json& value);
    // Appends the row and answers it.
    nlohmann::json& insert(nlohmann::json row);
    // One more than the largest integer under `key`, so new rows never reuse an id.
    long long nextId(const std::string& key) const;

    // A copy of the named keys of `row`, with `fallback` for those it lacks.
    static nlohmann::json pick(const nlohmann::json& row, std::initializer_list<const char*> keys,
                               const nlohmann::json& fallback = nullptr);
    // The value under `key`, or `fallback` when `row` lacks it (or is not an object).
    static nlohmann::json valueOr(const nlohmann::json& row, const char* key,
                                  const nlohmann::json& fallback);
    // A value as page text: a text as it is, null as the empty text, anything else as JSON.
    static std::string textOf(const nlohmann::json& value);

  private:
    nlohmann::json& rows_;
};

}  // namespace service
