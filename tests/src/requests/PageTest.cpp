/*
 * Tests requests::Page, which collects rows from answers shaped as {"iTotalRecords", "aaData"},
 * builds each next request's iDisplayStart and iDisplayLength from the rows it holds, and reads
 * hasMore by comparing the total with that row count. pageOf writes such answer bodies and codes
 * reads the rows back. The last test sends pages through ServiceCall over a scripted transport. It
 * shows that clearing the page frees its load slot and drops the answers still on their way.
 */
#include "requests/Page.h"

#include <gtest/gtest.h>

#include "http/HttpClient.h"
#include "http/ScriptedAnswer.h"
#include "http/ScriptedTransport.h"
#include "models/ModelFields.h"
#include "requests/ServiceCall.h"
#include "testing/AppDriver.h"

namespace {

using net::Json;

// Each F(type, name) entry becomes a TripRow field through ONDREL_MODEL_FIELDS. The names match
// the JSON keys written by pageOf. The tests read O_CODE with value_or, so a missing or null code
// leaves it empty.
#define TRIP_ROW_FIELDS(F) \
    F(Text, O_CODE)        \
    F(Number, O_AMOUNT)

struct TripRow {
    ONDREL_MODEL_FIELDS(TripRow, TRIP_ROW_FIELDS)
};

// The total is pasted into the JSON unquoted, so callers pass JSON text such as "12", "\"10\"" or
// "null". The rows get codes T<first> up to T<first+count-1>, each with amount 10. For example,
// pageOf("12", 10, 2) yields rows T10 and T11.
std::string pageOf(const std::string& total, int first, int count) {
    std::string rows;
    for (int i = first; i < first + count; ++i) {
        // Puts a comma before every row except the first, so the array stays valid JSON.
        rows += (rows.empty() ? "" : ",") + std::string(R"({"O_CODE": "T)") + std::to_string(i) +
                R"(", "O_AMOUNT": 10})";
    }
    return R"({"iTotalRecords": )" + total + R"(, "aaData": [)" + rows + "]}";
}

// Returns the codes in row order, with "(none)" for a row whose code was null, so tests can check
// both order and gaps.
std::vector<std::string> codes(const requests::Page<TripRow>& page) {
    std::vector<std::string> texts;
    for (const auto& row : page.rows()) {
        texts.push_back(row.O_CODE.value_or("(none)"));
    }
    return texts;
}

// With a page length of 10, the first request asks for rows 0 to 9. Appending 10 of 12 rows moves
// the start to 10 and leaves more to read. The last 2 rows reach the total, and hasMore turns
// false.
TEST(PageTest, EachRequestStartsAfterTheRowsHeldAndMoreIsReadFromTheTotal) {
    requests::Page<TripRow> page;
    // The caller's own parameters come first, and the paging parameters are appended after them.
    EXPECT_EQ(page.nextRequest({{"cId", "7"}}),
              (net::Parameters{{"cId", "7"}, {"iDisplayStart", 0}, {"iDisplayLength", 10}}));

    EXPECT_EQ(page.append(Json::parse(pageOf("12", 0, 10))), 10u);
    EXPECT_EQ(page.nextStart(), 10);
    EXPECT_EQ(page.nextRequest()["iDisplayStart"], 10);
    EXPECT_TRUE(page.hasMore());

    EXPECT_EQ(page.append(Json::parse(pageOf("12", 10, 2))), 2u);
    EXPECT_EQ(page.total(), 12);
    EXPECT_FALSE(page.hasMore());
    EXPECT_EQ(codes(page).back(), "T11");
}

// Each case appends 9 rows, so hasMore is true only where the total reads as a number above 9.
// Quoted digits count as numbers and 10.0 counts as 10. Null, empty or non-numeric strings, arrays
// and negative totals all give false. The largest unsigned 64-bit value still gives true.
TEST(PageTest, TheTotalIsComparedAsANumberWhicheverWayItTravels) {
    struct Case {
        const char* total;
        bool more;  // with 9 rows held
    };
    const Case cases[] = {
        {"10", true},
        {R"("10")", true},
        {"9", false},
        {R"("9")", false},
        {"10.0", true},
        {"null", false},
        {R"("")", false},
        {R"("x")", false},
        {"[]", false},
        {"-5", false},
        {"18446744073709551615", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        requests::Page<TripRow> page;
        page.append(Json::parse(pageOf(c.total, 0, 9)));
        EXPECT_EQ(page.rows().size(), 9u);
        EXPECT_EQ(page.hasMore(), c.more);
    }
}

// append returns how many rows it added. It adds none for no answer, a non-object answer, a
// missing aaData or an aaData that is no array. Inside the array, 1 and null are skipped, but an
// object with a null code is kept, so the count is 2.
TEST(PageTest, UnusableAnswersAddNothingAndRecordsThatAreNoDictionariesAreSkipped) {
    requests::Page<TripRow> page;
    EXPECT_EQ(page.append(std::nullopt), 0u);
    EXPECT_EQ(page.append(Json::array()), 0u);
    EXPECT_EQ(page.append(Json::parse(R"({"iTotalRecords": 3})")), 0u);
    EXPECT_EQ(page.append(Json::parse(R"({"aaData": {"O_CODE": "T1"}})")), 0u);
    EXPECT_EQ(page.append(Json::parse(R"({"iTotalRecords": 3, "aaData": [1, {"O_CODE": "T1"},
                                         null, {"O_CODE": null}]})")),
              2u);
    EXPECT_EQ(codes(page), (std::vector<std::string>{"T1", "(none)"}));
}

// A list screen as the header describes it: pages load one at a time and a refresh drops what
// was on its way.
class ListScreen : public ui::ViewController {
  public:
    requests::Page<TripRow> page;

    // The refuseWhileInFlight call ties the request to the page's load slot, so a second load
    // returns false while one is pending. The request is built from the rows held when the call is
    // made.
    bool loadNextPage() {
        return requests::ServiceCall::get("Order/GetCurrentStroke", page.nextRequest())
            .refuseWhileInFlight(page.loads())
            .send(*this, &ListScreen::pageAnswered);
    }
    // An answer that is not a usable page adds no rows, as the test above shows.
    void pageAnswered(const requests::ServiceCall::Answer& answer) { page.append(answer); }
};

// After clear(), the next request starts at 0 again. The first page is delivered after the second
// but adds nothing, so the page holds only T100 to T109.
TEST(PageTest, ARefreshedListDropsThePagesStillOnTheirWay) {
    uitest::AppDriver driver;
    auto transport = std::make_shared<http::ScriptedTransport>();
    http::HttpClient::setDefaultTransport(transport);
    auto screen = ui::ViewController::make<ListScreen>();

    transport->enqueue(http::ScriptedAnswer::json(pageOf("30", 0, 10)));
    EXPECT_TRUE(screen->loadNextPage());
    EXPECT_FALSE(screen->loadNextPage());  // one page at a time
    screen->page.clear();
    transport->enqueue(http::ScriptedAnswer::json(pageOf("30", 100, 10)));
    EXPECT_TRUE(screen->loadNextPage());
    ASSERT_EQ(transport->requests().size(), 2u);
    EXPECT_EQ(transport->requests()[1].parameter("iDisplayStart"), "0");

    transport->deliver(transport->requests()[1].id);
    transport->deliver(transport->requests()[0].id);  // the page of the emptied list comes last
    driver.settle();
    EXPECT_EQ(codes(screen->page).front(), "T100");
    EXPECT_EQ(screen->page.rows().size(), 10u);
    // The default transport is process-wide, so it is reset here to keep it out of later tests.
    http::HttpClient::setDefaultTransport(nullptr);
}

}  // namespace
