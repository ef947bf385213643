/*
 * Drives the enterprise and personal address pickers against a scripted map service and a scripted
 * HTTP harness. Each keystroke sends a place search across all cities. The return key searches one
 * city, chosen differently by each edition. A selected row sends the place text, six-decimal
 * coordinates, city and mark flag to that edition's delegate, and then the picker closes with
 * animation. When isSearchType is set, a picker first loads its common addresses from the server
 * and lists them until a place result replaces them. MapScript is reset before and after each test
 * so that scripted answers and recorded requests stay within one test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PickerTest.h"
#include "foundation/LogCapture.h"
#include "http/ScriptedAnswer.h"
#include "map/MapScript.h"
#include "places/NowAddressViewController.h"
#include "places/PostAddressController.h"

namespace test_places {

namespace {

// Holds the arguments of either delegate. city is optional because the enterprise call can pass
// none, and addType exists only in the enterprise call.
struct Handed {
    std::string place;
    std::string lat;
    std::string lng;
    std::optional<std::string> city;
    bool addType = false;
    bool ismark = false;
};

class EnterpriseReceiver : public places::NowAddressViewControllerDelegate {
  public:
    void reloadCityName_andLat_andLog_andaddType_city_andismark(
        const std::string& place, const std::string& lat, const std::string& lng, bool addType,
        const std::optional<std::string>& city, bool ismark) override {
        handed.push_back({place, lat, lng, city, addType, ismark});
    }
    std::vector<Handed> handed;
};

// implements stands for a delegate that may or may not offer the optional operation. In the third
// case of ATapThatNoDelegateTakesLeavesThePickerOpen, false means the picker neither calls the
// delegate nor closes.
class PersonalReceiver : public places::PostAddressControllerDelegate {
  public:
    explicit PersonalReceiver(bool implements) : implements_(implements) {}
    bool implementsReloadCityName_andLat_andLog_city_andIsmark() const override {
        return implements_;
    }
    void reloadCityName_andLat_andLog_city_andIsmark(const std::string& place,
                                                     const std::string& lat, const std::string& lng,
                                                     const std::string& city,
                                                     bool ismark) override {
        // The personal call carries no addType, so ismark fills both flag slots of Handed.
        handed.push_back({place, lat, lng, city, ismark, ismark});
    }
    std::vector<Handed> handed;

  private:
    bool implements_;
};

mapkit::Place place(std::string name, std::string address, std::string city, double lat,
                    double lng) {
    mapkit::Place found;
    found.name = std::move(name);
    found.address = std::move(address);
    found.city = std::move(city);
    found.location = {lat, lng};
    return found;
}

// The second park has an empty address, so one result covers both name-plus-address joining and
// the name-only case.
mapkit::PlaceSearchResult twoParks() {
    mapkit::PlaceSearchResult result;
    result.places = {place("人民公园", "南京西路231号", "上海市", 31.2339, 121.4724),
                     place("世纪公园", "", "上海市", 31.2163, 121.5515)};
    result.totalCount = 2;
    return result;
}

// Two common addresses in different shapes. The first has string coordinates and CT_ID but no
// city. The second has numeric coordinates and a city. The tests show that the numbers come back
// as the text "121.4998" and that only the second entry hands back a city.
constexpr const char* kCommonAddresses = R"({"aaData": [
    {"OUA_ID": 1, "OUA_BOOKINGADDRESS": "上海市黄浦区人民大道200号",
     "OUA_BOOKINGLAT": "31.2304", "OUA_BOOKINGLONG": "121.4737", "CT_ID": 1},
    {"OUA_ID": 2, "OUA_BOOKINGADDRESS": "上海市浦东新区世纪大道100号",
     "OUA_BOOKINGLAT": 31.2397, "OUA_BOOKINGLONG": 121.4998, "city": "上海市"}]})";

}  // namespace

class AddressPickerTest : public PickerTest {
  protected:
    // MapScript is reached through static calls and keeps state between tests, so it is cleared
    // before the base setup runs and again at teardown.
    void SetUp() override {
        mapkit::MapScript::reset();
        PickerTest::SetUp();
    }
    void TearDown() override { mapkit::MapScript::reset(); }

    // All options are set before push, so anything the picker does on opening already sees them,
    // such as the common-address request made when searchType is true.
    std::shared_ptr<places::NowAddressViewController> openEnterprise(
        bool ismark = true, std::optional<std::string> city = std::nullopt,
        bool searchType = false) {
        auto picker = places::NowAddressViewController::create();
        picker->delegate = enterprise;
        picker->ismark = ismark;
        picker->chooiceCityName = std::move(city);
        picker->isSearchType = searchType;
        push(picker);
        return picker;
    }

    // receiver may be nullptr, which lets a test open a personal picker without a delegate.
    std::shared_ptr<places::PostAddressController> openPersonal(
        std::shared_ptr<PersonalReceiver> receiver, bool ismark = true,
        std::optional<std::string> city = std::nullopt, bool searchType = false) {
        auto picker = places::PostAddressController::create();
        picker->delegate = receiver;
        picker->ismark = ismark;
        picker->chooiceCityName = std::move(city);
        picker->isSearchType = searchType;
        push(picker);
        return picker;
    }

    // The field is tapped by its placeholder, and each character typed becomes its own search, as
    // EveryKeystrokeSearchesFifteenPlacesOfAnyCity shows.
    void type(const std::string& text) {
        ASSERT_TRUE(driver().tapText("请输入地址"));
        driver().typeText(text);
        driver().settle();
    }

    // Types a keyword whose search the map answers with `result`, and lets the answer arrive.
    void search(const mapkit::PlaceSearchResult& result, const std::string& keyword = "公") {
        mapkit::MapScript::answerPlaces(result);
        type(keyword);
    }

    // Returns the newest recorded search. The caller must already have triggered at least one
    // search, because back() on an empty vector is undefined.
    const mapkit::MapScript::Request& lastSearch() const {
        return mapkit::MapScript::requests().back();
    }

    std::shared_ptr<EnterpriseReceiver> enterprise = std::make_shared<EnterpriseReceiver>();
};

TEST_F(AddressPickerTest, EveryKeystrokeSearchesFifteenPlacesOfAnyCity) {
    // The form city is set, yet typing "人民" gives two requests, "人" and then "人民", neither with a
    // city: the city applies only when return is pressed.
    openEnterprise(true, "北京市");
    type("人民");

    const auto& requests = mapkit::MapScript::requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].option.keyword, "人");
    EXPECT_EQ(requests[1].option.keyword, "人民");
    for (const auto& request : requests) {
        EXPECT_FALSE(request.option.city);
        EXPECT_EQ(request.option.pageIndex, 0);
        EXPECT_EQ(request.option.pageCapacity, 15);
    }
}

TEST_F(AddressPickerTest, TheReturnKeySearchesInTheEditionsCity) {
    struct Case {
        const char* label;
        bool enterprise;
        std::optional<std::string> chooiceCityName;
        std::optional<std::string> searched;
    };
    // When the form's city is missing or empty, the enterprise edition falls back to the user's
    // city "上海市", while the personal edition searches with no city at all.
    const Case cases[] = {
        {"enterprise, the form's city", true, "北京市", "北京市"},
        {"enterprise, no city: the user's", true, std::nullopt, "上海市"},
        {"enterprise, an empty city: the user's", true, "", "上海市"},
        {"personal, the form's city", false, "广州市", "广州市"},
        {"personal, no city: every city", false, std::nullopt, std::nullopt},
        {"personal, an empty city: every city", false, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.enterprise) {
            openEnterprise(true, c.chooiceCityName);
        } else {
            openPersonal(std::make_shared<PersonalReceiver>(true), true, c.chooiceCityName);
        }
        type("人民广场");
        ASSERT_TRUE(driver().pressReturn());
        driver().settle();
        EXPECT_EQ(lastSearch().option.keyword, "人民广场");
        EXPECT_EQ(lastSearch().option.city, c.searched);
        EXPECT_EQ(lastSearch().option.pageCapacity, 15);
        // Popped without animation so that the next case opens on a clean stack.
        home->pop(false);
        driver().settle();
    }
}

TEST_F(AddressPickerTest, AChosenPlaceIsHandedBackWithItsTextCoordinatesCityAndMark) {
    // The mark is echoed into both addType and ismark, so the loop checks both values.
    for (bool ismark : {true, false}) {
        SCOPED_TRACE(ismark ? "pick-up" : "destination");
        enterprise->handed.clear();
        openEnterprise(ismark);
        search(twoParks());
        EXPECT_TRUE(driver().isTextVisible("人民公园"));
        EXPECT_TRUE(driver().isTextVisible("南京西路231号"));

        ASSERT_TRUE(driver().selectRow(0, 0));
        driver().settle();
        ASSERT_EQ(enterprise->handed.size(), 1u);
        const Handed& got = enterprise->handed[0];
        // The place text is the name followed directly by the address. Coordinates are formatted
        // with six decimals, so 31.2339 becomes "31.233900".
        EXPECT_EQ(got.place, "人民公园南京西路231号");
        EXPECT_EQ(got.lat, "31.233900");
        EXPECT_EQ(got.lng, "121.472400");
        EXPECT_EQ(got.city, "上海市");
        EXPECT_EQ(got.addType, ismark);
        EXPECT_EQ(got.ismark, ismark);
        EXPECT_TRUE(openerOnTop());
        // A pick closes the picker with animation, unlike the back button in
        // TitlesAndTheBackButtonOfEachEdition.
        EXPECT_TRUE(leftAnimated());
    }
}

TEST_F(AddressPickerTest, APlaceWithoutAddressIsHandedBackByItsName) {
    openPersonal(std::make_shared<PersonalReceiver>(true));
    auto receiver = std::make_shared<PersonalReceiver>(true);
    home->pop(false);
    openPersonal(receiver, false);
    search(twoParks());
    // Row 1 is the park without an address, so only its name comes back, and passing false for
    // ismark gives false.
    ASSERT_TRUE(driver().selectRow(0, 1));
    driver().settle();
    ASSERT_EQ(receiver->handed.size(), 1u);
    EXPECT_EQ(receiver->handed[0].place, "世纪公园");
    EXPECT_EQ(receiver->handed[0].city, "上海市");
    EXPECT_FALSE(receiver->handed[0].ismark);
}

TEST_F(AddressPickerTest, ATapThatNoDelegateTakesLeavesThePickerOpen) {
    struct Case {
        const char* label;
        bool enterprise;
        bool delegateSet;
    };
    const Case cases[] = {
        {"enterprise without delegate", true, false},
        {"personal without delegate", false, false},
        {"personal delegate without the operation", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // This receiver reports that it lacks the operation. It is only attached in the third
        // case, but it must stay empty in every case.
        auto receiver = std::make_shared<PersonalReceiver>(false);
        std::shared_ptr<ui::ViewController> picker;
        if (c.enterprise) {
            picker = openEnterprise();
            if (!c.delegateSet) {
                enterprise.reset();
            }
        } else {
            picker = openPersonal(c.delegateSet ? receiver : nullptr);
        }
        search(twoParks());
        ASSERT_TRUE(driver().selectRow(0, 0));
        driver().settle();
        // In every case the tap leaves the picker on top.
        EXPECT_EQ(home->topViewController(), picker);
        EXPECT_TRUE(receiver->handed.empty());
        home->pop(false);
        driver().settle();
    }
}

TEST_F(AddressPickerTest, AnErrorResultEmptiesTheListAndIsOnlyLogged) {
    struct Case {
        mapkit::SearchError error;
        const char* log;
    };
    // An ambiguous address logs its own message, while not-found and network errors share one
    // general message.
    const Case cases[] = {{mapkit::SearchError::AmbiguousRouteAddress, "起始点有歧义"},
                          {mapkit::SearchError::ResultNotFound, "各种情况的判断"},
                          {mapkit::SearchError::NetworkError, "各种情况的判断"}};
    openEnterprise();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        // Each round first fills the list with the parks so that the error's clearing of the list
        // can be seen.
        search(twoParks(), "公");
        ASSERT_TRUE(driver().isTextVisible("人民公园"));
        foundation::LogCapture log;
        // The error is scripted for the next search, which one more typed character triggers.
        mapkit::MapScript::answerPlaces({}, c.error);
        driver().typeText("园");
        driver().settle();
        EXPECT_TRUE(log.contains(c.log));
        EXPECT_FALSE(driver().isTextVisible("人民公园"));
        EXPECT_FALSE(driver().selectRow(0, 0));
        // Emptying the field lets the next round's "公" start a fresh search.
        driver().eraseText();
        driver().settle();
    }
    EXPECT_TRUE(driver().alerts().empty());
}

TEST_F(AddressPickerTest, ARefusedSearchIsLoggedAndTheListKeepsItsPlaces) {
    openEnterprise();
    search(twoParks());
    foundation::LogCapture log;
    // refuseNext makes the next place search fail to send. The failure is only logged, and the
    // list keeps the parks from the previous answer.
    mapkit::MapScript::refuseNext(mapkit::MapScript::Kind::Places);
    driver().typeText("园");
    driver().settle();
    EXPECT_TRUE(log.contains("城市内检索发送失败"));
    EXPECT_TRUE(driver().isTextVisible("人民公园"));
}

TEST_F(AddressPickerTest, CommonAddressesAreListedWhileNoPlaceResultIs) {
    // Scripted before opening, because a picker with isSearchType asks for common addresses as it
    // opens.
    harness.answer("Order/GetAddressList", kCommonAddresses);
    openEnterprise(false, std::nullopt, true);

    auto sent = harness.lastParameters("Order/GetAddressList");
    ASSERT_TRUE(sent);
    // The request carries exactly these two parameters and no others.
    EXPECT_EQ(*sent, (http::Parameters{{"cId", "7"}, {"CtId", "1"}}));
    EXPECT_TRUE(driver().isTextVisible("上海市黄浦区人民大道200号"));

    // The city goes back only when the answer carried one.
    ASSERT_TRUE(driver().selectRow(0, 0));
    driver().settle();
    ASSERT_EQ(enterprise->handed.size(), 1u);
    EXPECT_EQ(enterprise->handed[0].place, "上海市黄浦区人民大道200号");
    EXPECT_EQ(enterprise->handed[0].lat, "31.2304");
    // The first entry has no city field, so the city comes back as nullopt, and its string
    // latitude comes back unchanged.
    EXPECT_FALSE(enterprise->handed[0].city);

    harness.answer("Order/GetAddressList", kCommonAddresses);
    openEnterprise(false, std::nullopt, true);
    ASSERT_TRUE(driver().selectRow(0, 1));
    driver().settle();
    ASSERT_EQ(enterprise->handed.size(), 2u);
    // A numeric coordinate comes back as "121.4998", not padded to six decimals as map places are.
    EXPECT_EQ(enterprise->handed[1].lng, "121.4998");
    EXPECT_EQ(enterprise->handed[1].city, "上海市");

    // Any place result, even a failed one, replaces the common addresses; an emptied field
    // lists them again, as before any typing.
    harness.answer("Order/GetAddressList", kCommonAddresses);
    openEnterprise(false, std::nullopt, true);
    // Even a failed search answer replaces the common addresses.
    mapkit::MapScript::answerPlaces({}, mapkit::SearchError::ResultNotFound);
    type("x");
    EXPECT_FALSE(driver().isTextVisible("上海市黄浦区人民大道200号"));
    mapkit::MapScript::answerPlaces(twoParks());
    driver().typeText("y");
    driver().settle();
    EXPECT_TRUE(driver().isTextVisible("人民公园"));
    EXPECT_FALSE(driver().isTextVisible("上海市黄浦区人民大道200号"));
    // The common list returns as soon as the field is empty, with no settle in between, so no
    // search answer is needed for it.
    ASSERT_TRUE(driver().eraseText());
    EXPECT_FALSE(driver().isTextVisible("人民公园"));
    EXPECT_TRUE(driver().isTextVisible("上海市黄浦区人民大道200号"));
    ASSERT_TRUE(driver().selectRow(0, 1));
    driver().settle();
    ASSERT_EQ(enterprise->handed.size(), 3u);
    EXPECT_EQ(enterprise->handed[2].place, "上海市浦东新区世纪大道100号");
}

TEST_F(AddressPickerTest, PersonalCommonAddressesComeBackWithoutACity) {
    // The personal edition is answered with a bare array and asked with only a puid parameter.
    harness.answer("PersonalOrder/GetAddressList",
                   R"([{"OUA_ID": 5, "OUA_BOOKINGADDRESS": "上海市静安区南京西路1266号",
                       "OUA_BOOKINGLAT": "31.2294", "OUA_BOOKINGLONG": "121.4581",
                       "city": "上海市"}])");
    auto receiver = std::make_shared<PersonalReceiver>(true);
    openPersonal(receiver, true, "上海市", true);
    EXPECT_EQ(*harness.lastParameters("PersonalOrder/GetAddressList"),
              (http::Parameters{{"puid", "12"}}));
    ASSERT_TRUE(driver().selectRow(0, 0));
    driver().settle();
    ASSERT_EQ(receiver->handed.size(), 1u);
    EXPECT_EQ(receiver->handed[0].place, "上海市静安区南京西路1266号");
    // The personal delegate gets an empty city even though the entry carries one.
    EXPECT_EQ(receiver->handed[0].city, "");
}

TEST_F(AddressPickerTest, CommonAddressesThatFailShowTheSystemErrorAlert) {
    // A connection failure is queued for the request the picker makes as it opens.
    harness.transport().enqueue(
        "Order/GetAddressList",
        http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    openEnterprise(true, std::nullopt, true);
    auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "系统错误");
    // After the failure the busy indicator is gone and no row can be selected.
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    EXPECT_FALSE(driver().selectRow(0, 0));

    // Unreadable answers list nothing.
    for (const char* answer : {"[]", R"({"aaData": "none"})", R"({"aaData": [1, null]})"}) {
        harness.answer("Order/GetAddressList", answer);
        openEnterprise(true, std::nullopt, true);
        EXPECT_FALSE(driver().selectRow(0, 0)) << answer;
    }
}

TEST_F(AddressPickerTest, TitlesAndTheBackButtonOfEachEdition) {
    struct Case {
        bool enterprise;
        bool ismark;
        const char* title;
    };
    // Personal titles depend on the mark; the enterprise title is only checked with the mark set.
    const Case cases[] = {{true, true, "请选择地址"},
                          {false, true, "请选择上车地址"},
                          {false, false, "请选择目的地"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::shared_ptr<ui::ViewController> picker;
        if (c.enterprise) {
            picker = openEnterprise(c.ismark);
        } else {
            picker = openPersonal(std::make_shared<PersonalReceiver>(true), c.ismark);
        }
        EXPECT_EQ(picker->title(), c.title);
        ASSERT_TRUE(driver().back());
        driver().settle();
        EXPECT_TRUE(openerOnTop());
        // Back returns to the opener without animation, unlike a pick.
        EXPECT_FALSE(leftAnimated());
    }
    EXPECT_TRUE(enterprise->handed.empty());
}

// Searches against the map's own data, as a person would find a place.
TEST_F(AddressPickerTest, TheMapsPlacesAreFoundByName) {
    // No answer is scripted, so the map's own data answers the search, and the test waits for the
    // name to appear instead of only settling.
    openEnterprise(true, "上海市");
    type("外滩");
    ASSERT_TRUE(driver().pressReturn());
    ASSERT_TRUE(driver().waitUntil([&] { return driver().isTextVisible("外滩"); }));
    ASSERT_TRUE(driver().selectRow(0, 0));
    driver().settle();
    ASSERT_EQ(enterprise->handed.size(), 1u);
    EXPECT_EQ(enterprise->handed[0].city, "上海市");
}

}  // namespace test_places
