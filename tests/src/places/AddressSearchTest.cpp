/*
 * Drives the common-address searches of both editions against a scripted map: the enterprise
 * AddressViewController and the personal ManagementAddressController. One Receiver implements both
 * delegates, and address is set only by the personal four-argument call. Typing searches all
 * cities, while return searches a city that depends on the edition. A chosen row is handed back
 * with six-decimal coordinates while the screen stays open. Each answer replaces the rows, an
 * error clears them, and answers for a text that is no longer in the field are dropped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PickerTest.h"
#include "foundation/LogCapture.h"
#include "foundation/UserDefaults.h"
#include "map/MapScript.h"
#include "places/AddressViewController.h"
#include "places/ManagementAddressController.h"

// The common-address searches of both editions: they search the map, list the places found and
// hand the chosen one back; the management screens save it.
namespace test_places {

namespace {

// address stays nullopt for the enterprise three-argument call.
struct Handed {
    std::string place;
    std::string lat;
    std::string lng;
    std::optional<std::string> address;  // the personal search's fourth argument
};

class Receiver : public places::AddressViewControllerDelegate,
                 public places::managementAddressDelegate {
  public:
    void reloadCityName_andLat_andLog(const std::string& place, const std::string& lat,
                                      const std::string& lng) override {
        handed.push_back({place, lat, lng, std::nullopt});
    }
    void reloadCityName_andLat_andLog_andDeatilAdress(const std::string& place,
                                                      const std::string& lat,
                                                      const std::string& lng,
                                                      const std::string& address) override {
        handed.push_back({place, lat, lng, address});
    }
    std::vector<Handed> handed;
};

// Every place gets the same city, so only the name, address and location differ between results.
mapkit::Place place(std::string name, std::string address, double lat, double lng) {
    mapkit::Place found;
    found.name = std::move(name);
    found.address = std::move(address);
    found.city = "上海市";
    found.location = {lat, lng};
    return found;
}

// totalCount always matches the number of places given.
mapkit::PlaceSearchResult places(std::vector<mapkit::Place> found) {
    mapkit::PlaceSearchResult result;
    result.places = std::move(found);
    result.totalCount = static_cast<int>(result.places.size());
    return result;
}

class AddressSearchTest : public PickerTest {
  protected:
    void SetUp() override {
        mapkit::MapScript::reset();
        PickerTest::SetUp();
    }
    void TearDown() override { mapkit::MapScript::reset(); }

    // Both editions are returned as plain view controllers, since the tests only compare identity
    // and title. withDelegate false leaves the delegate unset.
    std::shared_ptr<ui::ViewController> open(bool enterprise, bool withDelegate = true) {
        std::shared_ptr<ui::ViewController> screen;
        if (enterprise) {
            auto search = places::AddressViewController::create();
            if (withDelegate) {
                search->delegate = receiver;
            }
            screen = search;
        } else {
            auto search = places::ManagementAddressController::create();
            if (withDelegate) {
                search->delegate = receiver;
            }
            screen = search;
        }
        push(screen);
        return screen;
    }

    void type(const std::string& text) {
        ASSERT_TRUE(driver().tapText("请输入地址"));
        driver().typeText(text);
        driver().settle();
    }

    // Only the three names used in these tests are probed, in a fixed order, so equal vectors mean
    // the same names are shown.
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (const char* name : {"外滩观景平台", "人民公园", "世纪公园"}) {
            if (driver().isTextVisible(name)) {
                names.emplace_back(name);
            }
        }
        return names;
    }

    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
};

TEST_F(AddressSearchTest, TypingSearchesAnyCityAndTheReturnKeyTheEditionsCity) {
    struct Case {
        const char* label;
        bool enterprise;
        std::optional<std::string> locatedCity;
        std::optional<std::string> searched;
    };
    // Typing searches all cities in both editions. On return, the enterprise edition searches the
    // user's "上海市" even when location_City is "北京市". The personal edition searches location_City,
    // or no city when it is missing or empty.
    const Case cases[] = {
        {"enterprise: the user's city", true, "北京市", "上海市"},
        {"personal: the located city", false, "北京市", "北京市"},
        {"personal: no located city", false, std::nullopt, std::nullopt},
        {"personal: an empty located city", false, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each case so that every case records exactly its own three requests.
        mapkit::MapScript::reset();
        auto& defaults = foundation::UserDefaults::standard();
        if (c.locatedCity) {
            defaults.setText("location_City", *c.locatedCity);
        } else {
            defaults.remove("location_City");
        }
        open(c.enterprise);
        type("外滩");
        ASSERT_TRUE(driver().pressReturn());
        driver().settle();

        const auto& requests = mapkit::MapScript::requests();
        // Two keystrokes and one return make three requests.
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[0].option.keyword, "外");
        EXPECT_FALSE(requests[0].option.city);
        EXPECT_EQ(requests[1].option.keyword, "外滩");
        EXPECT_FALSE(requests[1].option.city);
        EXPECT_EQ(requests[2].option.keyword, "外滩");
        EXPECT_EQ(requests[2].option.city, c.searched);
        for (const auto& request : requests) {
            EXPECT_EQ(request.option.pageIndex, 0);
            EXPECT_EQ(request.option.pageCapacity, 15);
        }
        home->pop(false);
        driver().settle();
    }
}

TEST_F(AddressSearchTest, AChosenPlaceGoesBackAsNameAndAddressWithSixDecimalsAndTheSearchStays) {
    for (bool enterprise : {true, false}) {
        SCOPED_TRACE(enterprise ? "enterprise" : "personal");
        receiver->handed.clear();
        open(enterprise);
        // The latitude 31.2304167 comes back rounded to "31.230417", and 121.47 is padded to
        // "121.470000".
        mapkit::MapScript::answerPlaces(
            places({place("人民公园", "南京西路231号", 31.2304167, 121.47),
                    place("世纪公园", "", 31.2163, 121.5515)}));
        type("公");
        ASSERT_TRUE(driver().selectRow(0, 0));
        driver().settle();

        ASSERT_EQ(receiver->handed.size(), 1u);
        const Handed& got = receiver->handed[0];
        EXPECT_EQ(got.place, "人民公园南京西路231号");
        EXPECT_EQ(got.lat, "31.230417");
        EXPECT_EQ(got.lng, "121.470000");
        // The personal edition also sends the address alone as a fourth argument, while the
        // enterprise call has none.
        EXPECT_EQ(got.address,
                  enterprise ? std::nullopt : std::optional<std::string>("南京西路231号"));
        // The search of a common address stays until its receiver has saved the place.
        EXPECT_FALSE(openerOnTop());
    }
}

TEST_F(AddressSearchTest, EachAnswerReplacesTheRowsAndAnErrorLeavesThemEmpty) {
    open(true);
    // The answer for "人" is replaced by the answer for "人民", so only 世纪公园 remains.
    mapkit::MapScript::answerPlaces(places({place("人民公园", "南京西路231号", 31.23, 121.47)}));
    type("人");
    mapkit::MapScript::answerPlaces(places({place("世纪公园", "", 31.21, 121.55)}));
    driver().typeText("民");
    driver().settle();
    EXPECT_EQ(shownNames(), std::vector<std::string>{"世纪公园"});

    foundation::LogCapture log;
    // An error answer clears the rows and is only logged: no row can be selected and no alert
    // appears.
    mapkit::MapScript::answerPlaces({}, mapkit::SearchError::AmbiguousRouteAddress);
    driver().typeText("x");
    driver().settle();
    EXPECT_TRUE(log.contains("起始点有歧义"));
    EXPECT_TRUE(shownNames().empty());
    EXPECT_FALSE(driver().selectRow(0, 0));
    EXPECT_TRUE(driver().alerts().empty());
}

TEST_F(AddressSearchTest, AnEmptiedFieldListsNothingAndDropsTheAnswersStillOnTheirWay) {
    // Every search finds the same place: "外", "外滩", and "外" again as the field is emptied.
    auto answerEverySearch = [] {
        for (int search = 0; search < 3; ++search) {
            mapkit::MapScript::answerPlaces(
                places({place("外滩观景平台", "中山东一路", 31.2400, 121.4900)}));
        }
    };
    for (bool enterprise : {true, false}) {
        SCOPED_TRACE(enterprise ? "enterprise" : "personal");
        open(enterprise);
        answerEverySearch();
        type("外滩");
        ASSERT_EQ(shownNames(), std::vector<std::string>{"外滩观景平台"});
        ASSERT_TRUE(driver().pressKey(uitest::Key::Backspace));
        ASSERT_TRUE(driver().pressKey(uitest::Key::Backspace));
        // The field is now empty: the answer for the "外" left after the first backspace has come,
        // yet nothing is listed.
        EXPECT_TRUE(shownNames().empty()) << "the places of 外 are no longer listed";
        EXPECT_FALSE(driver().selectRow(0, 0));

        // Typed again and emptied before the map answers: the answers that come are dropped.
        mapkit::MapScript::setDelivery(mapkit::MapScript::Delivery::OnDemand);
        answerEverySearch();
        driver().typeText("外滩");
        ASSERT_TRUE(driver().eraseText());
        // All three held answers arrive after the field is empty, and none of them is listed.
        EXPECT_EQ(mapkit::MapScript::deliverAll(), 3u);
        driver().settle();
        EXPECT_TRUE(shownNames().empty());
        EXPECT_FALSE(driver().selectRow(0, 0));

        // Clears the remaining script and the recorded requests before the next edition.
        mapkit::MapScript::reset();
        home->pop(false);
        driver().settle();
    }
    EXPECT_TRUE(receiver->handed.empty());
}

TEST_F(AddressSearchTest, AnAnswerForAnEarlierTextComingLastIsDropped) {
    open(true);
    mapkit::MapScript::setDelivery(mapkit::MapScript::Delivery::OnDemand);
    mapkit::MapScript::answerPlaces(places({place("人民公园", "南京西路231号", 31.23, 121.47)}));
    mapkit::MapScript::answerPlaces(places({place("世纪公园", "", 31.21, 121.55)}));
    // Both answers are held. The answer for "人民" is delivered first, then the answer for "人".
    type("人民");
    const auto& requests = mapkit::MapScript::requests();
    ASSERT_EQ(requests.size(), 2u);
    ASSERT_EQ(requests[0].option.keyword, "人");
    ASSERT_TRUE(mapkit::MapScript::deliver(requests[1].id));
    driver().settle();
    ASSERT_EQ(shownNames(), std::vector<std::string>{"世纪公园"});
    // The late answer for "人" is dropped, so the rows from "人民" stay.
    ASSERT_TRUE(mapkit::MapScript::deliver(requests[0].id));
    driver().settle();
    EXPECT_EQ(shownNames(), std::vector<std::string>{"世纪公园"});
}

TEST_F(AddressSearchTest, WithoutADelegateATapLeavesTheScreenAndTheBackButtonPopsAnimated) {
    for (bool enterprise : {true, false}) {
        SCOPED_TRACE(enterprise ? "enterprise" : "personal");
        auto screen = open(enterprise, false);
        // Both editions share this title.
        EXPECT_EQ(screen->title(), "常用地址");
        mapkit::MapScript::answerPlaces(
            places({place("人民公园", "南京西路231号", 31.23, 121.47)}));
        type("人");
        ASSERT_TRUE(driver().selectRow(0, 0));
        driver().settle();
        // Without a delegate, a tap on a row leaves the screen where it is.
        EXPECT_EQ(home->topViewController(), screen);

        ASSERT_TRUE(driver().back());
        driver().settle();
        EXPECT_TRUE(openerOnTop());
        // Back leaves with animation here, unlike the address pickers' back button.
        EXPECT_TRUE(leftAnimated());
    }
    EXPECT_TRUE(receiver->handed.empty());
}

}  // namespace

}  // namespace test_places
