// The one paging rule of every list path: pages follow each other without overlap or gap, and a
// malformed request is refused instead of answering a wrong page.

#include <string>

#include <gtest/gtest.h>

#include "service/RecordTable.h"
#include "service/Refusal.h"

namespace servicetest {
namespace {

using service::RecordTable;
using service::RequestParams;

// Builds `count` rows of the form {"n": i} for i from 0 to count - 1, so each row's "n" equals its
// index and a page's first "n" shows where the page began; a count of 0 gives an empty array.
nlohmann::json numbers(int count) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        rows.push_back({{"n", i}});
    }
    return rows;
}

// Start and length are passed as strings, the way a client sends them, so every test also
// exercises how RecordTable::page parses the request parameters.
nlohmann::json pageOf(const nlohmann::json& rows, const std::string& start,
                      const std::string& length) {
    return RecordTable::page(rows,
                             RequestParams({{"iDisplayStart", start}, {"iDisplayLength", length}}));
}

TEST(RecordTableTest, PagesCoverTheRowsOnceInOrder) {
    nlohmann::json rows = numbers(23);
    nlohmann::json seen = nlohmann::json::array();
    // With 23 rows and a length of 10, the starts 0, 10 and 20 give pages of 10, 10 and 3 rows;
    // joined in order they must equal the rows exactly, which rules out both overlap and gaps.
    for (int start = 0; start < 30; start += 10) {
        nlohmann::json page = pageOf(rows, std::to_string(start), "10");
        EXPECT_EQ(page["iTotalRecords"], 23);
        for (const auto& row : page["aaData"]) {
            seen.push_back(row);
        }
    }
    EXPECT_EQ(seen, rows);
}

TEST(RecordTableTest, PageEdges) {
    struct Case {
        const char* start;
        const char* length;
        std::size_t expectedSize;
        int firstN;
    };
    // The last case puts the start at the largest 32-bit int, so start plus length lies beyond
    // that range; the page must still be empty, with the total intact.
    const Case cases[] = {
        {"0", "100", 5, 0},  // longer than the rows
        {"4", "10", 1, 4},   // the last row alone
        {"5", "10", 0, -1},  // just past the end
        {"2147483647", "100", 0, -1},
    };
    nlohmann::json rows = numbers(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "/" + c.length);
        nlohmann::json page = pageOf(rows, c.start, c.length);
        EXPECT_EQ(page["iTotalRecords"], 5);
        // ASSERT rather than EXPECT, so a page shorter than expected stops the case before element
        // 0 is read; firstN is only checked when the page is not empty.
        ASSERT_EQ(page["aaData"].size(), c.expectedSize);
        if (c.expectedSize > 0) {
            EXPECT_EQ(page["aaData"][0]["n"], c.firstN);
        }
    }
}

TEST(RecordTableTest, MalformedPagingIsRefused) {
    // In order: a negative start, a zero length, a length one past the accepted 100, an empty
    // start, a non-numeric length and a fractional start; each must throw Refusal and return no
    // page.
    const std::pair<const char*, const char*> cases[] = {
        {"-1", "10"}, {"0", "0"}, {"0", "101"}, {"", "10"}, {"0", "ten"}, {"1.5", "10"},
    };
    for (const auto& [start, length] : cases) {
        SCOPED_TRACE(std::string(start) + "/" + length);
        EXPECT_THROW(pageOf(numbers(3), start, length), service::Refusal);
    }
    // A request with no iDisplayLength key at all is refused too, rather than falling back to some
    // default length.
    EXPECT_THROW(
        RecordTable::page(numbers(3), RequestParams(RequestParams::Values{{"iDisplayStart", "0"}})),
        service::Refusal);
}

}  // namespace
}  // namespace servicetest
