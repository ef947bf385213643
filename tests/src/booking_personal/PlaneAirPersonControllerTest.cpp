/*
 * Tests the airport form through a subclass that only widens access, on top of the shared transfer
 * fixture. Each test calls open() first, then drives the form through its own calls
 * (switchSegment, chooseFlight, chooseEnds, chooseTerminal, chooseAddress), while the harness
 * holds requests and route searches until deliver, deliverRoutes or submitWith releases them.
 * Answers must be registered before the choice that sends their request, which is why chooseEnds
 * answers the levels and the estimate ahead of each place. Assertions read what went over the
 * transport, what the form built, and the alerts and labels on screen.
 */
#include "booking_personal/PlaneAirPersonController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PersonalTransferTest.h"
#include "common/Common.h"
#include "foundation/Date.h"
#include "places/ChooicePlaneAirController.h"

// The personal airport form: both directions with the flight, the city every place must lie in,
// the checks in their order, the 22-key order and what no longer holds after a change.
namespace {

using namespace booking_personal_test;

// The using-declarations make levelParameters and orderDictionary public, so the tests can check
// the typed JSON the form builds and not only the text parameters the transport sees.
class ExposedAirport : public booking_personal::PlaneAirPersonController {
  public:
    // The constructor is protected, so instances come only from create, which hands back a
    // shared_ptr made through make.
    static std::shared_ptr<ExposedAirport> create() { return make<ExposedAirport>(); }
    using PlaneAirPersonController::levelParameters;
    using PlaneAirPersonController::orderDictionary;

  protected:
    ExposedAirport() = default;
};

class AirportTest : public PersonalTransferTest<ExposedAirport> {
  protected:
    // The default time is the one the direction test expects under PO_LANDINGDATE or
    // PO_DEPARTUREDATE. settle lets the form update its flight label before anything is asserted.
    void chooseFlight(const std::string& time = "2026-12-14 18:30") {
        form->reloadplaneCustomNumber_AndtimeString("MU5138", time);
        driver().settle();
    }
};

TEST_F(AirportTest, OpensOnAnAirportPickUpWithTheFlightRowAndNoEndFromTheMap) {
    open();
    // The levels go out at opening with the located city and "4", the code of direction 0, before
    // any end is chosen.
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"name", "上海市"}, {"servicetype", "4"}}));
    // The transfers name their level list's service type as text.
    EXPECT_TRUE(form->levelParameters()["servicetype"].is_string());
    EXPECT_EQ(form->segmentControl()->segmentTitles(), (std::vector<std::string>{"接机", "送机"}));
    EXPECT_EQ(form->segmentControl()->selectedSegmentIndex(), 0);
    EXPECT_EQ(form->segmentControl()->frame().width(), 140);
    EXPECT_EQ(form->navigationItem()->titleView(), form->segmentControl());
    EXPECT_EQ(cityButtonTitle(), "上海市");
    // The map centre the home handed over is no end of an airport ride.
    EXPECT_EQ(pickUpText(), "请选择飞机地点");
    EXPECT_EQ(destinationText(), "请选择目的地");
    EXPECT_EQ(form->planeLabel()->text(), "请填写航班号");
    const auto& rows = *form->rows();
    // The rows stack 10 apart, except the destination, which sits 1 below the pick-up as the
    // second half of a pair.
    EXPECT_EQ(form->flightRow()->frame().y(), rows.personRow()->frame().maxY() + 10);
    EXPECT_EQ(rows.timeRow()->frame().y(), form->flightRow()->frame().maxY() + 10);
    EXPECT_EQ(rows.pickUpRow()->frame().y(), rows.timeRow()->frame().maxY() + 10);
    EXPECT_EQ(rows.destinationRow()->frame().y(), rows.pickUpRow()->frame().maxY() + 1);
    EXPECT_FALSE(rows.levelCaption());
    // With no caption, the level pager starts right at the rows' bottom edge.
    EXPECT_EQ(form->levelPager()->frame().y(), rows.frame().maxY());
    EXPECT_EQ(rows.timeLabel()->text(), common::Common::postOneHourTime());
    EXPECT_EQ(form->city, "上海市");
    EXPECT_EQ(form->CT_ID, "1");
    // No route search runs at opening, since no end is taken from the map.
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
    EXPECT_EQ(harness.requestCount("Customer/WhetherQuit"), 0u);
}

TEST_F(AirportTest, TheFlightChooserAsksForTheLandingOrTheTakeOffTime) {
    open();
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        switchSegment(mode);
        ASSERT_TRUE(driver().tapView(*form->flightRow()));
        driver().settle();
        auto flight =
            std::dynamic_pointer_cast<places::ChooicePlaneAirController>(home->topViewController());
        ASSERT_TRUE(flight);
        EXPECT_EQ(flight->planeType, mode == 0);  // a landing time when collecting the passenger
        EXPECT_EQ(flight->delegate.lock().get(), form.get());
        leavePicker();
    }
}

// Opening the airport list for the destination measures the ends held once more.
TEST_F(AirportTest, OpeningTheDestinationAirportListMeasuresTheEndsHeld) {
    open();
    switchSegment(1);
    // In direction 1 chooseEnds picks the address first and the airport last.
    chooseEnds(kHongqiaoAirport);
    // The count is taken here so that only a search started by the tap is counted.
    auto searches = mapkit::MapScript::requests().size();
    ASSERT_TRUE(tapToOpen(*form->rows()->destinationRow()));
    driver().settle();
    EXPECT_EQ(mapkit::MapScript::requests().size(), searches + 1);
    // Measuring again drops the estimate that was in force.
    EXPECT_FALSE(form->estimate()->isPresent());
    leavePicker();
}

// The level list takes the direction's code as text, the estimate and the order take it as a
// number, and dateKey names the flight time's key for that direction.
struct DirectionCase {
    int mode;
    const char* levelCode;
    int code;
    const char* dateKey;
};

// Both directions: what the levels, the estimate and the order send, in order and of which
// kinds, and what the dispatch screen is handed.
TEST_F(AirportTest, EachDirectionSendsItsCodesTheFlightAndTheAirportAndOpensTheDispatchScreen) {
    // Direction 0 collects at the airport, so it sends 4 and a landing date; direction 1 sends 5
    // and a take-off date.
    const DirectionCase cases[] = {{0, "4", 4, "PO_LANDINGDATE"}, {1, "5", 5, "PO_DEPARTUREDATE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        open();
        switchSegment(c.mode);
        chooseFlight();
        chooseEnds(kHongqiaoAirport);
        // The airport is the pick-up end only in direction 0, so the booking and order ends swap
        // with the mode.
        bool atAirport = c.mode == 0;
        const PickedPlace& from = atAirport ? kHongqiaoAirport : kPeoplesSquare;
        const PickedPlace& to = atAirport ? kPeoplesSquare : kHongqiaoAirport;
        EXPECT_EQ(sent(kLevelsPath, "servicetype"), c.levelCode);
        std::string time = form->rows()->timeLabel()->text();
        EXPECT_EQ(harness.lastParameters(kEstimatePath),
                  (http::Parameters{{"VL_ID", "1"},
                                    {"PU_ID", "2400"},
                                    {"CT_ID", "1"},
                                    {"D_ID", "18000"},
                                    {"PO_BOOKEDTIME", time},
                                    {"PO_BOOKINGLAT", from.lat},
                                    {"PO_BOOKINGLONG", from.lng},
                                    {"PO_ORDERLAT", to.lat},
                                    {"PO_ORDERLONG", to.lng},
                                    {"PO_SERVICETYPE", std::to_string(c.code)}}));
        // The route passed in is the 18000 m and 2400 s that chooseEnds queued with nextRoute. The
        // typed parameters hold the service type as an integer, while the transport carries it as
        // text.
        auto typed = form->estimateParameters({18000, 2400});
        ASSERT_TRUE(typed);
        EXPECT_EQ((*typed)["PO_SERVICETYPE"], c.code);
        EXPECT_EQ((std::vector<std::string>{"12.00", "0.50", "2.80"}), shownFees());

        submitWith(kNoOpenOrder, kOrderCreated);
        // The flight, its date and TSH_ID "2" (chooseTerminal's default terminal id) come between
        // the fixed keys and the trailing PU_ID and PVD_ID.
        EXPECT_EQ(
            harness.lastParameters(kPostPath),
            transferOrderOf(
                std::to_string(c.code), time, from, to,
                {{"PO_FLIGHTNUMBER", "MU5138"}, {c.dateKey, "2026-12-14 18:30"}, {"TSH_ID", "2"}}));
        auto order = form->orderDictionary();
        // Of all the order's values, only PO_SERVICETYPE is a JSON integer; every other value is
        // text.
        for (const auto& [key, value] : order.items()) {
            EXPECT_EQ(value.is_number_integer(), key == "PO_SERVICETYPE") << key;
        }
        auto dispatch = dispatchScreen();
        ASSERT_TRUE(dispatch);
        // The id as the service gave it; "4" for both kinds of airport transfer.
        EXPECT_EQ(dispatch->O_ID, net::Json(5018));
        EXPECT_EQ(dispatch->PO_SERVICETYPE, "4");
        EXPECT_EQ(dispatch->O_Amount, "35.60");
        // The dispatch screen receives the route's distance and duration as text.
        EXPECT_EQ(dispatch->distance, "18000");
        EXPECT_EQ(dispatch->duration, "2400");
    }
}

TEST_F(AirportTest, SubmitRefusesInOrderWithoutAskingForOpenOrders) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* message;
    };
    // The closure copies name and phone because it runs after passenger has returned; the
    // passenger goes into row 0.
    auto passenger = [this](const char* name, const char* phone) {
        return [=, this] { form->loadName_andTelphone_andindexRow(name, phone, 0); };
    };
    // The flight is chosen before the extra step, so each case fails only on the check that
    // follows the flight.
    auto flightAnd = [this](std::function<void()> more) {
        return [this, more] {
            chooseFlight();
            more();
        };
    };
    // Each case satisfies every check before its own, so the one alert names the first unmet
    // requirement. For example, "no flight" has both ends chosen but no flight.
    const Case cases[] = {
        {"no passenger", passenger("", ""), "请填写乘车人"},
        {"no phone", passenger("陈明", ""), "请填写乘车人电话"},
        {"a letter in the phone", passenger("陈明", "1391234567a"), "请填写乘车人电话"},
        {"no flight", [this] { chooseEnds(kHongqiaoAirport); }, "请填写航班号"},
        {"no airport to start at", flightAnd([] {}), "请选择飞机地点"},
        {"no destination", flightAnd([this] { chooseTerminal(kHongqiaoAirport); }), "请选择目的地"},
        // The flight is asked for again in the other direction.
        {"no place to start at",
         [this] {
             switchSegment(1);
             chooseFlight();
         },
         "请选择起点"},
        {"no airport to go to",
         [this] {
             switchSegment(1);
             chooseFlight();
             chooseAddress(kPeoplesSquare);
         },
         "请选择飞机地点"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.prepare();
        // Alerts raised while preparing are dropped here, so the single alert counted below comes
        // from the submit alone.
        clearMessages();
        form->nextClick();
        ASSERT_EQ(driver().alerts().size(), 1u);
        EXPECT_EQ(driver().alerts()[0].title, "提示");
        EXPECT_EQ(driver().alerts()[0].message, c.message);
        EXPECT_EQ(driver().alerts()[0].buttons, std::vector<std::string>{"知道了"});
        // Every refusal comes before the open-order request, so that request is never sent.
        EXPECT_EQ(harness.requestCount(kOpenOrderPath), 0u);
        clearMessages();
    }
}

TEST_F(AirportTest, EveryPlaceMustLieInTheCityOfTheAirportToStartAtOrOfTheForm) {
    open();
    // An airport to start at names the city itself; the levels stay those of the form's city.
    harness.answer(kLevelsPath, kShanghaiLevels);
    // The terminal id is "5", and picking this airport moves the form's city to 北京市.
    chooseTerminal(kCapitalAirport, "5");
    EXPECT_EQ(form->city, "北京市");
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"name", "上海市"}, {"servicetype", "4"}}));
    deliver();
    // 人民广场 lies outside 北京市, so it is refused: the prompt stays and no destination latitude is
    // kept.
    chooseAddress(kPeoplesSquare);
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts()[0].message, "请选择同一城市的地址");
    EXPECT_EQ(destinationText(), "请选择目的地");
    EXPECT_TRUE(form->mdLat.empty());
    clearMessages();

    // Going to the airport, both the place to start at and the airport lie in the form's city.
    open();
    switchSegment(1);
    chooseAddress(kTiananmen);
    // 天安门 and then 首都机场 both lie outside 上海市, so each raises its own refusal and the city stays
    // 上海市.
    chooseTerminal(kCapitalAirport, "5");
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"请选择同一城市的地址", "请选择同一城市的地址"}));
    EXPECT_EQ(pickUpText(), "请选择起点");
    EXPECT_EQ(destinationText(), "请选择飞机地点");
    EXPECT_TRUE(form->TS_STATIONLAT.empty());
    EXPECT_TRUE(form->ts_id.empty());
    EXPECT_EQ(form->city, "上海市");
}

// A landing time never travels as a take-off time.
TEST_F(AirportTest, ANewDirectionAsksForTheFlightAgain) {
    open();
    chooseFlight();
    EXPECT_EQ(form->planeLabel()->text(), "MU5138  2026-12-14 18:30");
    // Switching direction clears the flight number and time along with the label.
    switchSegment(1);
    EXPECT_EQ(form->planeLabel()->text(), "请填写航班号");
    EXPECT_TRUE(form->planenumber.empty());
    EXPECT_TRUE(form->planeTime.empty());
    EXPECT_EQ(pickUpText(), "请选择起点");
    EXPECT_EQ(destinationText(), "请选择飞机地点");
}

}  // namespace
