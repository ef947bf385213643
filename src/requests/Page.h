#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "models/Mapper.h"
#include "net/ZOTAHttp.h"
#include "requests/CallSlot.h"

namespace requests {

// "iTotalRecords" of a paged answer as a number, whichever way it travels (25 and "25" alike);
// 0 when it is missing or reads as no number.
std::int64_t pageTotal(const net::Json& answer);

// The rows a paged list screen holds, and what its next request asks for. Each page request
// carries "iDisplayStart" (the rows held) and "iDisplayLength" (10) as numbers; each answer's
// "aaData" records are appended as rows and its "iTotalRecords" (a number or a text of digits)
// tells whether the server holds more. Refreshing empties the list and drops the answers of
// loads still in flight, so a late page never lands in the new list.
//
// Usage, in a list screen holding `requests::Page<models::TripModel> page_;`:
//
//     void TripListController::loadNextPage() {
//         requests::ServiceCall::get("Order/GetCurrentStroke", page_.nextRequest({{"cId", id}}))
//             .busy(requests::ServiceCall::Busy::Window)
//             .refuseWhileInFlight(page_.loads())  // one page at a time
//             .send(*this, &TripListController::pageAnswered);
//     }
//     void TripListController::refresh() { page_.clear(); loadNextPage(); }
//     void TripListController::pageAnswered(const requests::ServiceCall::Answer& answer) {
//         page_.append(answer);
//         table_->reloadData();
//         footer_->setHidden(!page_.hasMore());
//     }
template <class Row>
class Page {
  public:
    static constexpr int kLength = 10;

    const std::vector<Row>& rows() const { return rows_; }
    std::vector<Row>& rows() { return rows_; }
    bool empty() const { return rows_.empty(); }

    // The start of the next page: the number of rows held.
    int nextStart() const { return static_cast<int>(rows_.size()); }
    // `parameters` followed by the two paging keys of the next page.
    net::Parameters nextRequest(net::Parameters parameters = net::Parameters::object()) const {
        parameters["iDisplayStart"] = nextStart();
        parameters["iDisplayLength"] = kLength;
        return parameters;
    }

    // The loads of this list, to name in `ServiceCall::refuseWhileInFlight` (or `latestWins`).
    CallSlot& loads() { return loads_; }

    // Empties the list; the answers of loads in flight are dropped when they come.
    void clear() {
        rows_.clear();
        total_ = 0;
        loads_.supersede();
    }

    // Appends the dictionaries of the answer's "aaData", in order, and keeps its
    // "iTotalRecords". Answers how many rows were appended.
    std::size_t append(const std::optional<net::Json>& answer) {
        if (!answer || !answer->is_object()) {
            return 0;
        }
        total_ = pageTotal(*answer);
        auto found = answer->find("aaData");
        if (found == answer->end()) {
            return 0;
        }
        auto page = models::Mapper::list<Row>(*found);
        rows_.insert(rows_.end(), std::make_move_iterator(page.begin()),
                     std::make_move_iterator(page.end()));
        return page.size();
    }

    // "iTotalRecords" of the last answer; 0 when it gave none that reads as a number.
    std::int64_t total() const { return total_; }
    // Whether the server holds rows beyond those held.
    bool hasMore() const { return total_ > static_cast<std::int64_t>(rows_.size()); }

  private:
    std::vector<Row> rows_;
    std::int64_t total_ = 0;
    CallSlot loads_;
};

}  // namespace requests
