/*
 * Tests how searches sent through a started MapManager are answered on the main RunLoop. Answers
 * come after the call, fall due by MapScript's latency, or are held until the test delivers them.
 * Scripted answers are used before the fixture data, and refused searches get no answer. Before
 * each test the fixture resets the loop onto a virtual clock, resets the manager, points MapScript
 * at the fixture data and starts a manager; teardown undoes this. MapScript::requests() can only
 * be read while a Recording is alive. That is why the delivery tests hold one as a member and the
 * session test does not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FixtureCity.h"
#include "foundation/RunLoop.h"
#include "map/MapManager.h"
#include "map/MapScript.h"
#include "map/PlaceSearch.h"
#include "map/ReverseGeocoder.h"
#include "map/RouteSearch.h"

namespace {

using mapkit::MapScript;
using mapkit::SearchError;
using maptest::gridPoint;

// A screen that receives every kind of answer and writes down what it got, in order.
struct Receiver : mapkit::RouteSearchDelegate,
                  mapkit::PlaceSearchDelegate,
                  mapkit::ReverseGeocoderDelegate {
    // One entry per answer, "kind error first": for example "route 0 1234" is error 0 with a first
    // route of 1234 metres, and "-" stands for no result.
    std::vector<std::string> log;

    void onDrivingRouteResult(mapkit::RouteSearch&, const mapkit::DrivingRouteResult& result,
                              SearchError error) override {
        // The error is written as its integer, so a test can expect "route 2 -" for a scripted
        // AmbiguousRouteAddress.
        log.push_back("route " + std::to_string(static_cast<int>(error)) + " " +
                      (result.routes.empty() ? "-" : std::to_string(result.routes[0].distance)));
    }
    void onPlaceSearchResult(mapkit::PlaceSearch&, const mapkit::PlaceSearchResult& result,
                             SearchError error) override {
        log.push_back("places " + std::to_string(static_cast<int>(error)) + " " +
                      (result.places.empty() ? "-" : result.places[0].name));
    }
    void onReverseGeocodeResult(mapkit::ReverseGeocoder&,
                                const mapkit::ReverseGeocodeResult& result,
                                SearchError error) override {
        // The address is appended as it is, so an empty one leaves the entry ending in a space, as
        // in "address 4 ".
        log.push_back("address " + std::to_string(static_cast<int>(error)) + " " + result.address);
    }
};

class MapSearchFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        foundation::RunLoop::main().reset();
        // With a virtual clock, advance() moves time forward, so latency-timed answers fall due
        // without real waiting.
        foundation::RunLoop::main().useVirtualClock();
        mapkit::MapManager::resetForTesting();
        MapScript::setDataDirectory(ONDREL_MAP_FIXTURE_DIR);
        manager_ = std::make_unique<mapkit::MapManager>();
        // A started manager is needed for searches to be accepted; once it is gone, a search is
        // refused.
        ASSERT_TRUE(manager_->start("key"));
        receiver_ = std::make_shared<Receiver>();
    }
    void TearDown() override {
        // The manager is destroyed before the static reset and the loop reset, the reverse of the
        // order in SetUp.
        manager_.reset();
        mapkit::MapManager::resetForTesting();
        foundation::RunLoop::main().reset();
    }

    // A new search whose answers go to the receiver.
    template <class Search>
    std::shared_ptr<Search> answering() {
        auto search = Search::create();
        // The delegate is set before any search is sent through the returned object.
        search->setDelegate(receiver_);
        return search;
    }

    bool searchPlaces(const std::shared_ptr<mapkit::PlaceSearch>& search,
                      const std::string& keyword) {
        mapkit::CitySearchOption option;
        option.keyword = keyword;
        option.city = "测试市";
        return search->searchInCity(option);
    }

    std::unique_ptr<mapkit::MapManager> manager_;
    std::shared_ptr<Receiver> receiver_;
};

// The tests read the searches sent.
class MapSearchDeliveryTest : public MapSearchFixture {
  protected:
    // Constructed before each delivery test's body and destroyed after it, so requests() can be
    // read there.
    MapScript::Recording recording_;
};

// A session as the product runs it: nobody records the searches.
class MapSearchSessionTest : public MapSearchFixture {};

TEST_F(MapSearchSessionTest, ThousandsOfAnsweredSearchesLeaveNothingBehind) {
    auto route = answering<mapkit::RouteSearch>();
    auto geocoder = answering<mapkit::ReverseGeocoder>();
    auto places = answering<mapkit::PlaceSearch>();
    constexpr int kRounds = 1000;
    // Three searches per round give 3 × 1000 = 3000 log entries. Draining every 50 rounds answers
    // those due so far, and the final drain answers the rest.
    for (int i = 0; i < kRounds; ++i) {
        ASSERT_TRUE(geocoder->reverseGeocode(gridPoint(i % 4, i % 3)));
        ASSERT_TRUE(searchPlaces(places, i % 2 == 0 ? "测试站" : "ceshi"));
        ASSERT_TRUE(route->drivingSearch({gridPoint(0, 0), gridPoint(i % 4, 3)}));
        if (i % 50 == 0) {
            foundation::RunLoop::main().runUntilIdle();
        }
    }
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(receiver_->log.size(), 3u * kRounds) << "every search was answered";
    // Nothing is left waiting for delivery once every answer has gone out.
    EXPECT_EQ(MapScript::heldCount(), 0u);
    // With no Recording alive, reading the record throws std::logic_error.
    EXPECT_THROW(MapScript::requests(), std::logic_error) << "no record without a recording";

    // A Recording started only now begins empty, so only the search below is recorded.
    MapScript::Recording recording;
    EXPECT_TRUE(MapScript::requests().empty()) << "none of the earlier searches was kept";
    geocoder->reverseGeocode(gridPoint(1, 1));
    foundation::RunLoop::main().runUntilIdle();
    ASSERT_EQ(MapScript::requests().size(), 1u);
    EXPECT_TRUE(MapScript::requests().front().answered);
}

TEST_F(MapSearchDeliveryTest, AnswersComeOnTheRunLoopAfterTheCallNeverInsideIt) {
    auto route = answering<mapkit::RouteSearch>();
    auto geocoder = answering<mapkit::ReverseGeocoder>();
    auto places = answering<mapkit::PlaceSearch>();

    EXPECT_TRUE(route->drivingSearch({gridPoint(0, 0), gridPoint(3, 3)}));
    EXPECT_TRUE(geocoder->reverseGeocode({0, 0}));
    EXPECT_TRUE(searchPlaces(places, "ceshizhan"));
    // All three calls returned, yet nothing was answered during them.
    EXPECT_TRUE(receiver_->log.empty());

    foundation::RunLoop::main().runUntilIdle();  // no latency on a test's clock
    ASSERT_EQ(receiver_->log.size(), 3u);
    EXPECT_EQ(receiver_->log[0].rfind("route 0 ", 0), 0u) << receiver_->log[0];
    // {0, 0} lies in no fixture city, so the address answer carries error code 4 and an empty
    // address.
    EXPECT_EQ(receiver_->log[1], "address 4 ");
    EXPECT_EQ(receiver_->log[2], "places 0 测试站");
    EXPECT_TRUE(MapScript::requests().back().answered);
}

TEST_F(MapSearchDeliveryTest, TimedAnswersFallDueByLatencyInSendOrder) {
    // With 0.15 s latency, advancing 0.1 s leaves both answers pending. Another 0.06 s brings the
    // clock to 0.16 s, so both fall due, in send order, each taking the next scripted answer.
    MapScript::setLatency(0.15);
    auto geocoder = answering<mapkit::ReverseGeocoder>();
    MapScript::answerReverseGeocode({"第一", {}, {}});
    MapScript::answerReverseGeocode({"第二", {}, {}});
    geocoder->reverseGeocode(gridPoint(1, 1));
    geocoder->reverseGeocode(gridPoint(1, 1));

    foundation::RunLoop::main().advance(0.1);
    EXPECT_TRUE(receiver_->log.empty());
    foundation::RunLoop::main().advance(0.06);
    EXPECT_EQ(receiver_->log, (std::vector<std::string>{"address 0 第一", "address 0 第二"}));
}

TEST_F(MapSearchDeliveryTest, HeldAnswersAreReleasedInTheOrderTheTestChooses) {
    // In OnDemand mode, answers are held until deliver() or deliverAll() releases them.
    MapScript::setDelivery(MapScript::Delivery::OnDemand);
    auto places = answering<mapkit::PlaceSearch>();
    searchPlaces(places, "测试机场");
    searchPlaces(places, "测试站");
    searchPlaces(places, "火星");
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(receiver_->log.empty());
    ASSERT_EQ(MapScript::heldCount(), 3u);

    const auto& requests = MapScript::requests();
    EXPECT_EQ(requests[1].option.keyword, "测试站");
    // requests() is in send order, so index 2 is the third search; releasing it first logs "places
    // 4 -" before the others.
    EXPECT_TRUE(MapScript::deliver(requests[2].id));
    EXPECT_TRUE(MapScript::deliver(requests[0].id));
    EXPECT_FALSE(MapScript::deliver(requests[0].id)) << "an answer is delivered once";
    // Only the second search is still held, so deliverAll() releases exactly one answer.
    EXPECT_EQ(MapScript::deliverAll(), 1u);
    EXPECT_EQ(receiver_->log,
              (std::vector<std::string>{"places 4 -", "places 0 测试机场", "places 0 测试站"}));
}

TEST_F(MapSearchDeliveryTest, ScriptedAnswersAndErrorsWinOverTheDataInTurn) {
    auto route = answering<mapkit::RouteSearch>();
    mapkit::DrivingRouteResult scripted;
    // A scripted route of 1234 metres; the second scripted answer is an error with an empty
    // result, which logs as "route 2 -".
    scripted.routes.push_back({1234, {0, 0, 5, 0}, {}});
    MapScript::answerRoute(scripted);
    MapScript::answerRoute({}, SearchError::AmbiguousRouteAddress);
    for (int i = 0; i < 3; ++i) {
        route->drivingSearch({gridPoint(0, 0), gridPoint(0, 1)});
    }
    foundation::RunLoop::main().runUntilIdle();
    ASSERT_EQ(receiver_->log.size(), 3u);
    EXPECT_EQ(receiver_->log[0], "route 0 1234");
    EXPECT_EQ(receiver_->log[1], "route 2 -");
    EXPECT_NE(receiver_->log[2], "route 0 1234") << "the data answers once the script is used up";
    EXPECT_EQ(receiver_->log[2].rfind("route 0 ", 0), 0u);
}

TEST_F(MapSearchDeliveryTest, RefusedSearchesAreNeverAnswered) {
    auto places = answering<mapkit::PlaceSearch>();
    // Only the next Places search is refused; the one after it is accepted.
    MapScript::refuseNext(MapScript::Kind::Places);
    EXPECT_FALSE(searchPlaces(places, "测试站"));
    EXPECT_TRUE(searchPlaces(places, "测试站")) << "one refusal was scripted";

    struct Case {
        const char* what;
        std::string keyword;
        int capacity;
        int page;
    };
    // Each case is refused when sent: an empty keyword, one with no letters left after spaces and
    // punctuation, a zero capacity, a capacity of 51 where 10 is accepted, or a negative page
    // index.
    const Case refused[] = {{"empty keyword", "", 10, 0},
                            {"only spaces and punctuation", " 　，", 10, 0},
                            {"no capacity", "测试", 0, 0},
                            {"too large a page", "测试", 51, 0},
                            {"negative page", "测试", 10, -1}};
    for (const Case& c : refused) {
        mapkit::CitySearchOption option;
        option.keyword = c.keyword;
        option.pageCapacity = c.capacity;
        option.pageIndex = c.page;
        EXPECT_FALSE(places->searchInCity(option)) << c.what;
    }

    // Destroying the manager makes later searches refuse.
    manager_.reset();
    auto geocoder = answering<mapkit::ReverseGeocoder>();
    EXPECT_FALSE(geocoder->reverseGeocode(gridPoint(1, 1))) << "no started manager";

    foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(receiver_->log, (std::vector<std::string>{"places 0 测试站"}));
    // Refused searches are neither answered nor recorded, so the record holds the one accepted
    // search.
    EXPECT_EQ(MapScript::requests().size(), 1u);
}

TEST_F(MapSearchDeliveryTest, AReleasedSearchStillAnswersButAClearedDelegateGetsNothing) {
    auto released = answering<mapkit::ReverseGeocoder>();
    released->reverseGeocode(gridPoint(1, 1));
    std::weak_ptr<mapkit::ReverseGeocoder> watch = released;
    // The caller's pointer is released while the request is still pending.
    released.reset();
    EXPECT_FALSE(watch.expired()) << "the request keeps its search alive";

    auto cleared = answering<mapkit::ReverseGeocoder>();
    cleared->reverseGeocode(gridPoint(1, 1));
    // Clearing the delegate while the request is pending leaves its answer with no receiver.
    cleared->setDelegate({});

    auto replaced = mapkit::ReverseGeocoder::create();
    auto other = std::make_shared<Receiver>();
    replaced->setDelegate(other);
    replaced->reverseGeocode(gridPoint(1, 1));
    replaced->setDelegate(receiver_);  // the delegate of the moment of delivery answers

    foundation::RunLoop::main().runUntilIdle();
    // Two entries, from the released search and the replaced one; the cleared search logged
    // nothing.
    EXPECT_EQ(receiver_->log.size(), 2u);
    EXPECT_TRUE(other->log.empty());
    EXPECT_TRUE(watch.expired()) << "and lets it go once answered";
}

TEST_F(MapSearchDeliveryTest, AResetDropsAnswersStillOnTheWay) {
    auto geocoder = answering<mapkit::ReverseGeocoder>();
    geocoder->reverseGeocode(gridPoint(1, 1));
    // MapScript::reset() drops the pending answer and clears the record before the loop runs.
    MapScript::reset();
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(receiver_->log.empty());
    EXPECT_TRUE(MapScript::requests().empty());
}

}  // namespace
