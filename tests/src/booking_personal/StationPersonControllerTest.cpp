/*
 * Tests the station transfer form through the PersonalTransferTest fixture. Each test opens the
 * form, switches its segment and chooses places, then checks what the harness recorded: the level
 * and estimate requests, the refusals shown and the order posted. ExposedStation only makes
 * orderDictionary public so a test can read the order's value kinds; it is built through make so
 * the fixture holds a shared instance. Segment 0 starts at a station and segment 1 goes to one,
 * and the tests expect service types 6 and 7 for them. Map searches are counted to show which
 * steps start a route search.
 */
#include "booking_personal/StationPersonController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PersonalTransferTest.h"
#include "common/Common.h"
#include "places/PlaneAddressController.h"

// The personal station form: both directions, the station naming the city of its levels, the
// checks in their order and the 19-key order without the station's id.
namespace {

using namespace booking_personal_test;

class ExposedStation : public booking_personal::StationPersonController {
  public:
    // With the constructor protected, create is the only way the fixture gets an instance, and
    // make returns it as a shared pointer.
    static std::shared_ptr<ExposedStation> create() { return make<ExposedStation>(); }
    using StationPersonController::orderDictionary;

  protected:
    ExposedStation() = default;
};

using StationTest = PersonalTransferTest<ExposedStation>;

TEST_F(StationTest, OpensOnAStationPickUpWithoutAFlightRow) {
    open();
    // With no segment switched, the first direction is in force, so the level list is asked with
    // service type "6" for the located city.
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"name", "上海市"}, {"servicetype", "6"}}));
    EXPECT_EQ(form->segmentControl()->segmentTitles(), (std::vector<std::string>{"接站", "送站"}));
    EXPECT_EQ(form->segmentControl()->frame().width(), 140);
    EXPECT_EQ(cityButtonTitle(), "上海市");
    EXPECT_EQ(pickUpText(), "请选择站点");
    EXPECT_EQ(destinationText(), "请选择目的地");
    const auto& rows = *form->rows();
    // Rows are spaced 10 points under the passenger and under the time, and 1 point under the
    // pick-up.
    EXPECT_EQ(rows.timeRow()->frame().y(), rows.personRow()->frame().maxY() + 10);
    EXPECT_EQ(rows.pickUpRow()->frame().y(), rows.timeRow()->frame().maxY() + 10);
    EXPECT_EQ(rows.destinationRow()->frame().y(), rows.pickUpRow()->frame().maxY() + 1);
    EXPECT_EQ(rows.timeLabel()->text(), common::Common::postOneHourTime());
    // This form shows no level caption, and opening it starts no map search.
    EXPECT_FALSE(rows.levelCaption());
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
}

// Unlike the airport form's, opening a list measures nothing: the estimate in force stays.
TEST_F(StationTest, OpeningTheStationListMeasuresNothing) {
    open();
    switchSegment(1);
    chooseEnds(kHongqiaoStation);
    // Taken after both ends are chosen, so any search started by opening the destination list
    // would raise this count.
    auto searches = mapkit::MapScript::requests().size();
    ASSERT_TRUE(tapToOpen(*form->rows()->destinationRow()));
    driver().settle();
    ASSERT_TRUE(
        std::dynamic_pointer_cast<places::PlaneAddressController>(home->topViewController()));
    leavePicker();
    EXPECT_EQ(mapkit::MapScript::requests().size(), searches);
    EXPECT_TRUE(form->estimate()->isPresent());
}

// Both directions: the codes of the levels, the estimate and the order, and the dispatch
// screen's "6" whichever the direction.
TEST_F(StationTest, EachDirectionSendsItsCodesAndAnOrderWithoutTheStation) {
    struct Case {
        int mode;
        int code;
    };
    // Mode 0 is the station pick-up and sends code 6; mode 1 is the station drop-off and sends
    // code 7. The station moves from the start to the end of the route as the mode changes.
    for (const Case& c : {Case{0, 6}, Case{1, 7}}) {
        SCOPED_TRACE(c.mode);
        open();
        switchSegment(c.mode);
        chooseEnds(kHongqiaoStation);
        bool atStation = c.mode == 0;
        const PickedPlace& from = atStation ? kHongqiaoStation : kPeoplesSquare;
        const PickedPlace& to = atStation ? kPeoplesSquare : kHongqiaoStation;
        std::string code = std::to_string(c.code);
        EXPECT_EQ(sent(kLevelsPath, "servicetype"), code);
        EXPECT_EQ(sent(kEstimatePath, "PO_BOOKINGLAT"), from.lat);
        EXPECT_EQ(sent(kEstimatePath, "PO_SERVICETYPE"), code);
        // Here PO_SERVICETYPE is typed as a number, matching the code sent.
        auto typed = form->estimateParameters({18000, 2400});
        ASSERT_TRUE(typed);
        EXPECT_EQ((*typed)["PO_SERVICETYPE"], c.code);

        submitWith(kNoOpenOrder, kOrderCreated);
        std::string time = form->rows()->timeLabel()->text();
        // No station id, although the station list gave one.
        EXPECT_EQ(harness.lastParameters(kPostPath), transferOrderOf(code, time, from, to));
        auto order = form->orderDictionary();
        // The order keeps the service type as an integer, and the dispatch screen below gets the
        // order id as the JSON number 5018.
        EXPECT_TRUE(order["PO_SERVICETYPE"].is_number_integer());
        auto dispatch = dispatchScreen();
        ASSERT_TRUE(dispatch);
        EXPECT_EQ(dispatch->O_ID, net::Json(5018));
        // The dispatch screen gets "6" even when code 7 was sent.
        EXPECT_EQ(dispatch->PO_SERVICETYPE, "6");
        EXPECT_EQ(dispatch->O_Amount, "35.60");
    }
}

TEST_F(StationTest, SubmitRefusesInOrderWithoutAskingForOpenOrders) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* message;
    };
    // Each case fills the form only up to the check it expects to fail, so the message proves
    // which check runs first. In segment 0 the missing station is reported before the destination;
    // in segment 1 the place to start at is reported before the station.
    const Case cases[] = {
        {"no passenger", [this] { form->loadName_andTelphone_andindexRow("", "", 0); },
         "请填写乘车人"},
        {"no phone", [this] { form->loadName_andTelphone_andindexRow("陈明", "", 0); },
         "请填写乘车人电话"},
        {"no station to start at", [] {}, "请选择站点"},
        {"no destination", [this] { chooseTerminal(kHongqiaoStation); }, "请选择目的地"},
        {"no place to start at", [this] { switchSegment(1); }, "请选择上车地点"},
        {"no station to go to",
         [this] {
             switchSegment(1);
             chooseAddress(kPeoplesSquare);
         },
         "请选择站点"},
    };
    // Opening again for each case starts from a fresh form, so no case leaks into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.prepare();
        expectNextRefused(c.message);
    }
}

// A station to start at names the city of the levels as well as the city of the other end; a
// station to go to, or a place, of another city is refused.
TEST_F(StationTest, AStationToStartAtNamesTheCityOfItsLevels) {
    open();
    // The Beijing levels are queued before the station is chosen, because choosing the station
    // sends the level request at once.
    harness.answer(kLevelsPath, kBeijingLevels);
    chooseTerminal(kBeijingSouth, "9");
    EXPECT_EQ(form->city, "北京市");
    EXPECT_EQ(form->cityAddressName, "北京市");
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"name", "北京市"}, {"servicetype", "6"}}));
    // Only after the level answer arrives does CT_ID take the Beijing list's value "2".
    deliver();
    EXPECT_EQ(form->CT_ID, "2");
    // A Shanghai address after a Beijing station is refused, and the destination row keeps its
    // placeholder.
    chooseAddress(kPeoplesSquare);
    EXPECT_EQ(messages(), std::vector<std::string>{"请选择同一城市的地址"});
    EXPECT_EQ(destinationText(), "请选择目的地");
    clearMessages();

    // Reverse direction: the place is chosen first, so the Beijing station is the one refused. Its
    // latitude stays unset and the city stays Shanghai.
    open();
    switchSegment(1);
    chooseAddress(kPeoplesSquare);
    deliver();
    chooseTerminal(kBeijingSouth, "9");
    EXPECT_EQ(messages(), std::vector<std::string>{"请选择同一城市的地址"});
    EXPECT_EQ(destinationText(), "请选择站点");
    EXPECT_TRUE(form->mdLat.empty());
    EXPECT_EQ(form->cityAddressName, "上海市");
}

}  // namespace
