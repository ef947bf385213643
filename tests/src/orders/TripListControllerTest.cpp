/*
 * Drives the two trip-list screens through the app harness, checking the paging parameters they
 * send, the rows and footer state they end in, and the detail screen a tapped row opens. Each
 * Edition gives a factory, three request paths and the customer keys that lead every paging
 * request. SetUp stores a user, a person model and LR_ID, so both editions find their customer.
 * open() queues the first page before creating the list, because the list asks for it as soon as
 * it appears. A separate, unparameterised test counts the session-check requests each edition
 * makes.
 */
#include "orders/TripListController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"
#include "orders/CurentstrokeViewController.h"
#include "orders/MyPersonTripController.h"
#include "orders/OrderDetailPersonController.h"
#include "orders/OrderDetailViewController.h"
#include "orders/TravelViewCell.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"

namespace {

// Path of the session check, counted only in TripListGuardTest.
constexpr const char* kGuardPath = "Customer/WhetherQuit";

// What tells the two editions apart, as a person and the server see it.
struct Edition {
    // name is used for printing and for the test-name suffix. customer holds the keys that precede
    // the paging keys. saysNoData tells whether an empty list shows "无相关数据".
    const char* name;
    std::function<std::shared_ptr<orders::TripListController>()> create;
    const char* currentPath;
    const char* historyPath;
    const char* detailPath;
    http::Parameters customer;
    bool saysNoData;
    // Whether a history row hands its service type and booked time to the detail.
    bool historyHandsAllTexts;
};

// cId "7" matches the C_ID that SetUp stores, and personal's puid "31" matches PU_ID.
const Edition kEnterprise{"enterprise",
                          [] { return orders::CurentstrokeViewController::create(); },
                          "Order/GetCurrentStroke",
                          "Order/GetHistoryTravel",
                          "Order/GetByInfo",
                          {{"cId", "7"}},
                          true,
                          false};
const Edition kPersonal{"personal",
                        [] { return orders::MyPersonTripController::create(); },
                        "PersonalOrder/GetCurrent",
                        "PersonalOrder/GetHistory",
                        "PersonalOrder/GetByInfo",
                        {{"puid", "31"}},
                        false,
                        true};

void PrintTo(const Edition& edition, std::ostream* os) {
    *os << edition.name;
}

// A page of `count` orders numbered from `first`, of `total` in all.
std::string page(int first, int count, int total) {
    // Each row has the same service type, status, booked time and address; only O_ID and O_CODE
    // vary. For example, page(21, 3, 25) holds O_ID 21 to 23, coded QY21 to QY23, under
    // iTotalRecords 25. A count of 0 gives an empty aaData.
    std::string rows;
    for (int id = first; id < first + count; ++id) {
        // A comma goes before every row except the first, so the array stays valid JSON.
        rows +=
            (rows.empty() ? "" : ",") + std::string(R"({"O_ID":)") + std::to_string(id) +
            R"(,"O_CODE":"QY)" + std::to_string(id) +
            R"(","O_SERVICETYPE":"随叫随到","O_ORDERSTATUS":"待出行","O_BOOKEDTIME":"2026-12-12 09:30","O_BOOKINGADDRESS":"人民大道200号"})";
    }
    return R"({"iTotalRecords":)" + std::to_string(total) + R"(,"aaData":[)" + rows + "]}";
}

class TripListTest : public ::testing::TestWithParam<Edition> {
  protected:
    // Both the user and the person model are stored whatever the edition. The guard test shows
    // enterprise sends LR_ID "41" from UserDefaults and personal sends the person's lrId "77".
    void SetUp() override {
        harness.launch();
        auto user = std::make_shared<models::User>();
        user->C_ID = 7;
        harness.delegate()->user = user;
        foundation::UserDefaults::standard().setText("LR_ID", "41");
        auto person = std::make_shared<models::UserModel>();
        person->PU_ID = "31";
        person->lrId = "77";
        harness.delegate()->userPersonModel = person;
    }

    // Opens the list with its first answer queued.
    void open(const std::string& firstAnswer) {
        harness.answer(edition().currentPath, firstAnswer);
        list = edition().create();
        stack = ui::NavigationController::create(list);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
    }

    const Edition& edition() const { return GetParam(); }
    // Raw pointer into the list's table. It stays valid only while list holds that table.
    ui::TableView* table() { return list->tbview().get(); }
    ui::RefreshFooter::State footer() { return table()->refreshFooter()->state(); }

    // The paging keys of the last request to `path`, after the customer's.
    http::Parameters expectedRequest(int start) const {
        http::Parameters parameters = edition().customer;
        parameters.emplace_back("iDisplayStart", std::to_string(start));
        parameters.emplace_back("iDisplayLength", "10");
        return parameters;
    }

    // Settles first so pending answers are reflected in the rows. Each row's cell is taken from
    // the controller for section 0 only, and a cell that is not a TravelViewCell reads "?".
    std::vector<std::string> shownCodes() {
        harness.driver().settle();
        std::vector<std::string> codes;
        for (int row = 0; row < table()->numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<orders::TravelViewCell>(
                list->cellForRow(*table(), {0, row}));
            codes.push_back(cell ? cell->orderID->text() : "?");
        }
        return codes;
    }

    testsupport::AppHarness harness;
    std::shared_ptr<orders::TripListController> list;
    std::shared_ptr<ui::NavigationController> stack;
};

// The start of each request equals the rows already held: 0, 10, 20, then 23. After 10+10+3+2 = 25
// of 25, the footer shows NoMoreData and a further scroll sends nothing.
TEST_P(TripListTest, PagesFollowTheRowsHeldUntilTheTotalIsReached) {
    open(page(1, 10, 25));
    EXPECT_EQ(harness.lastParameters(edition().currentPath), expectedRequest(0));
    EXPECT_EQ(list->orderData().size(), 10u);
    EXPECT_TRUE(harness.driver().isTextVisible("QY1"));
    EXPECT_TRUE(harness.driver().isTextVisible("人民大道200号"));
    EXPECT_EQ(footer(), ui::RefreshFooter::State::Idle);

    harness.answer(edition().currentPath, page(11, 10, 25));
    ASSERT_TRUE(harness.driver().scrollToEnd(table()));
    EXPECT_EQ(harness.lastParameters(edition().currentPath), expectedRequest(10));
    // A short page: the next one starts where it ended, not ten further.
    harness.answer(edition().currentPath, page(21, 3, 25));
    ASSERT_TRUE(harness.driver().scrollToEnd(table()));
    EXPECT_EQ(harness.lastParameters(edition().currentPath), expectedRequest(20));
    harness.answer(edition().currentPath, page(24, 2, 25));
    ASSERT_TRUE(harness.driver().scrollToEnd(table()));
    EXPECT_EQ(harness.lastParameters(edition().currentPath), expectedRequest(23));

    EXPECT_EQ(list->orderData().size(), 25u);
    EXPECT_EQ(footer(), ui::RefreshFooter::State::NoMoreData);
    std::size_t sent = harness.requestCount(edition().currentPath);
    harness.driver().scrollToEnd(table());
    EXPECT_EQ(harness.requestCount(edition().currentPath), sent);
}

// Every case ends the list at once with no busy indicator. A total given as the string "3", with a
// non-object 7 in aaData, keeps the three objects, including the ones without O_ID. An error
// object, a bare array, or a non-numeric total with an object aaData leaves no rows. "无相关数据"
// appears only when saysNoData is set and no rows are held.
TEST_P(TripListTest, AShortOrEmptyFirstPageEndsTheListAtOnce) {
    struct Case {
        std::string answer;
        std::size_t rows;
    };
    const Case cases[] = {
        {page(1, 7, 7), 7},
        {page(1, 0, 0), 0},
        {R"({"iTotalRecords":"3","aaData":[{"O_ID":1,"O_CODE":"A"},7,{"O_CODE":"B"},{"O_CODE":"C"}]})",
         3},
        {R"({"Code":0,"Message":"用户不存在"})", 0},
        {R"([1,2,3])", 0},
        {R"({"iTotalRecords":"many","aaData":{"O_CODE":"X"}})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        open(c.answer);
        EXPECT_EQ(list->orderData().size(), c.rows);
        EXPECT_EQ(footer(), ui::RefreshFooter::State::NoMoreData);
        EXPECT_EQ(harness.driver().isTextVisible("无相关数据"),
                  edition().saysNoData && c.rows == 0);
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    }
}

// The refresh asks from start 0 and replaces the rows, so QY100 comes first. The footer returns to
// Idle because 10 of 12 leaves more to load.
TEST_P(TripListTest, PullToRefreshRestartsFromTheFirstPageAndTheFooterLoadsAgain) {
    open(page(1, 7, 7));
    ASSERT_EQ(footer(), ui::RefreshFooter::State::NoMoreData);

    harness.answer(edition().currentPath, page(100, 10, 12));
    ASSERT_TRUE(harness.driver().pullToRefresh(table()));
    EXPECT_EQ(harness.lastParameters(edition().currentPath), expectedRequest(0));
    EXPECT_EQ(shownCodes().front(), "QY100");
    EXPECT_EQ(list->orderData().size(), 10u);
    EXPECT_EQ(footer(), ui::RefreshFooter::State::Idle);
    EXPECT_FALSE(table()->refreshHeader()->isRefreshing());
}

// OnDemand delivery holds both the initial load and the pull's request. They are delivered in
// reverse order, and only ten rows remain, so the stale answer is discarded rather than appended.
TEST_P(TripListTest, AnAnswerToAnEmptiedListIsDroppedSoNoOrderShowsTwice) {
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.transport().enqueue(edition().currentPath, http::ScriptedAnswer::json(page(1, 10, 12)));
    harness.transport().enqueue(edition().currentPath, http::ScriptedAnswer::json(page(1, 10, 12)));
    list = edition().create();
    stack = ui::NavigationController::create(list);
    harness.driver().window().setRootViewController(stack);
    harness.driver().settle();
    // The person pulls while the first page is on its way; both answers come.
    list->tbview()->refreshHeader()->beginRefreshing();
    auto requests = harness.transport().requestsTo(edition().currentPath);
    ASSERT_EQ(requests.size(), 2u);
    ASSERT_TRUE(harness.transport().deliver(requests[1].id));
    ASSERT_TRUE(harness.transport().deliver(requests[0].id));
    harness.driver().settle();

    EXPECT_EQ(list->orderData().size(), 10u);
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    EXPECT_FALSE(table()->refreshHeader()->isRefreshing());
    // The next page starts after the ten held, and one page is asked at a time.
    table()->refreshFooter()->beginRefreshing();
    table()->refreshFooter()->reachedByPerson();
    requests = harness.transport().requestsTo(edition().currentPath);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].parameters, expectedRequest(10));
}

// The history segment loads from start 0 and shows only its own two rows, while orderData still
// holds the ten current orders.
TEST_P(TripListTest, EachSegmentChangeReloadsTheChosenSegmentFromItsFirstPage) {
    open(page(1, 10, 20));
    harness.answer(edition().historyPath, page(500, 2, 2));
    ASSERT_TRUE(harness.driver().tapText("历史行程"));
    EXPECT_EQ(harness.lastParameters(edition().historyPath), expectedRequest(0));
    EXPECT_EQ(shownCodes(), (std::vector<std::string>{"QY500", "QY501"}));
    EXPECT_EQ(footer(), ui::RefreshFooter::State::NoMoreData);
    // The current orders stay until that segment is chosen again, then come afresh.
    EXPECT_EQ(list->orderData().size(), 10u);

    // Choosing current again reloads from start 0, so the footer is Idle with 10 of 20 held.
    harness.answer(edition().currentPath, page(1, 10, 20));
    ASSERT_TRUE(harness.driver().tapText("当前行程"));
    EXPECT_EQ(harness.lastParameters(edition().currentPath), expectedRequest(0));
    EXPECT_EQ(list->orderData().size(), 10u);
    EXPECT_EQ(footer(), ui::RefreshFooter::State::Idle);
}

// A timed-out page raises an alert with a single 确定 button. The ten rows are kept and the footer
// returns to Idle, so another scroll can retry.
TEST_P(TripListTest, AFailedPageKeepsTheRowsAndBringsHeaderAndFooterToRest) {
    open(page(1, 10, 30));
    harness.transport().enqueue(edition().currentPath,
                                http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
    ASSERT_TRUE(harness.driver().scrollToEnd(table()));

    auto alerts = harness.driver().alerts();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().title, "系统错误");
    EXPECT_FALSE(alerts.back().message.empty());
    EXPECT_EQ(alerts.back().buttons, (std::vector<std::string>{"确定"}));
    ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    EXPECT_EQ(list->orderData().size(), 10u);
    EXPECT_EQ(footer(), ui::RefreshFooter::State::Idle);
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());

    // The person tries again from where the list ended.
    harness.answer(edition().currentPath, page(11, 10, 30));
    ASSERT_TRUE(harness.driver().scrollToEnd(table()));
    EXPECT_EQ(harness.lastParameters(edition().currentPath), expectedRequest(10));
    EXPECT_EQ(list->orderData().size(), 20u);
}

// Covering the list with another screen and popping back reloads from start 0, dropping from 20
// rows to the first 10.
TEST_P(TripListTest, EveryAppearanceStartsAfresh) {
    open(page(1, 10, 30));
    harness.answer(edition().currentPath, page(11, 10, 30));
    ASSERT_TRUE(harness.driver().scrollToEnd(table()));
    ASSERT_EQ(list->orderData().size(), 20u);

    stack->push(ui::ViewController::create(), false);
    harness.driver().settle();
    harness.answer(edition().currentPath, page(1, 10, 30));
    stack->pop(false);
    harness.driver().settle();
    EXPECT_EQ(harness.lastParameters(edition().currentPath), expectedRequest(0));
    EXPECT_EQ(list->orderData().size(), 10u);
}

// Each segment answers three orders, 31 to 33, so selecting row 1 opens order 32. Enterprise opens
// an OrderDetailViewController. Personal opens an OrderDetailPersonController whose history is
// "History" only when opened from the history segment. handsAllTexts decides whether service type
// and booked time reach the detail.
TEST_P(TripListTest, ATappedRowOpensTheEditionsDetailOfThatOrder) {
    struct Case {
        const char* segment;
        const char* path;
        bool handsAllTexts;
    };
    // History first: a tap on the segment already chosen would change nothing.
    const Case cases[] = {{"历史行程", edition().historyPath, edition().historyHandsAllTexts},
                          {"当前行程", edition().currentPath, true}};
    open(page(1, 10, 20));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        harness.answer(c.path, page(31, 3, 3));
        ASSERT_TRUE(harness.driver().tapText(c.segment));
        // The detail loads (under the busy indicator where the edition shows it) before the
        // person goes back.
        harness.answer(edition().detailPath, R"({"O_ID": 32})");
        ASSERT_TRUE(harness.driver().selectRow(0, 1, table()));
        harness.driver().settle();

        auto detail =
            std::dynamic_pointer_cast<orders::OrderDetailController>(harness.driver().topScreen());
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->oId, 32);
        EXPECT_EQ(detail->O_ORDERSTATUS, "待出行");
        EXPECT_EQ(detail->O_SERVICETYPE,
                  c.handsAllTexts ? std::optional<std::string>("随叫随到") : std::nullopt);
        EXPECT_EQ(detail->O_BOOKEDTIME,
                  c.handsAllTexts ? std::optional<std::string>("2026-12-12 09:30") : std::nullopt);
        if (auto personal =
                std::dynamic_pointer_cast<orders::OrderDetailPersonController>(detail)) {
            EXPECT_EQ(personal->history, std::string(c.segment) == "历史行程"
                                             ? std::optional<std::string>("History")
                                             : std::nullopt);
        } else {
            EXPECT_TRUE(std::dynamic_pointer_cast<orders::OrderDetailViewController>(detail));
        }
        // Back on the list, which starts afresh.
        harness.answer(c.path, page(31, 3, 3));
        stack->pop(false);
        harness.driver().settle();
    }
}

// The generator suffixes each instance with the edition name, for example "enterprise", instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Editions, TripListTest, ::testing::Values(kEnterprise, kPersonal),
                         [](const auto& info) { return std::string(info.param.name); });

// When each edition checks that the session is still its own.
TEST(TripListGuardTest, EnterpriseGuardsEveryLoadAndPersonalOnlySegmentChanges) {
    struct Case {
        Edition edition;
        std::size_t onAppearance, onRefresh, onSegment;
        const char* lrid;
    };
    const Case cases[] = {{kEnterprise, 1, 1, 1, "41"}, {kPersonal, 0, 0, 1, "77"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition.name);
        testsupport::AppHarness harness;
        harness.launch();
        auto user = std::make_shared<models::User>();
        user->C_ID = 7;
        harness.delegate()->user = user;
        foundation::UserDefaults::standard().setText("LR_ID", "41");
        auto person = std::make_shared<models::UserModel>();
        person->PU_ID = "31";
        person->lrId = "77";
        harness.delegate()->userPersonModel = person;
        // Counts are compared as differences, taken before and after each action, so checks sent
        // earlier do not affect the result.
        auto guards = [&] { return harness.requestCount(kGuardPath); };

        std::size_t before = guards();
        harness.answer(c.edition.currentPath, page(1, 1, 1));
        auto list = c.edition.create();
        harness.driver().window().setRootViewController(ui::NavigationController::create(list));
        harness.driver().settle();
        EXPECT_EQ(guards() - before, c.onAppearance);

        before = guards();
        harness.answer(c.edition.currentPath, page(1, 1, 1));
        ASSERT_TRUE(harness.driver().pullToRefresh(list->tbview().get()));
        EXPECT_EQ(guards() - before, c.onRefresh);

        before = guards();
        harness.answer(c.edition.historyPath, page(1, 1, 1));
        ASSERT_TRUE(harness.driver().tapText("历史行程"));
        EXPECT_EQ(guards() - before, c.onSegment);
        // The check carries only lrid: "41" from UserDefaults for enterprise, and "77" from the
        // person model for personal.
        auto sent = harness.lastParameters(kGuardPath);
        ASSERT_TRUE(sent);
        EXPECT_EQ(*sent, (http::Parameters{{"lrid", c.lrid}}));
    }
}

}  // namespace
