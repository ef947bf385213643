#pragma once

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"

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
    // Removes the first row whose `key` equals `value`; answers whether there was one.
    bool erase(const std::string& key, const nlohmann::json& value);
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

    // The largest page that a list request may ask for.
    static constexpr long long kLongestPage = 100;
    // One page of `rows` as the list paths answer it: {"iTotalRecords": all rows, "aaData": the
    // rows from "iDisplayStart" on, at most "iDisplayLength" of them}. Refuses a missing or
    // malformed start (below 0) or length (below 1 or above kLongestPage); a start past the end
    // is an empty page.
    static nlohmann::json page(const nlohmann::json& rows, const RequestParams& params);

  private:
    nlohmann::json& rows_;
};

}  // namespace service
