/*
 * Exercises the personal ManagePersonController through the same ManagementTest fixture. SetUp
 * installs a UserModel with PU_ID "12" and lrId "88", which reach the requests as puid or PU_ID
 * and the guard's lrid. The screen has only addresses and riders: contacts are filtered to FC_TYPE
 * 1 and kept while the screen lives, but are fetched again on each rider tap while none were
 * found. Places are saved on the enterprise save path with the personal id, a detailed address and
 * ON_PLATFORM, and deletes drop rows at once whatever the answer.
 */
#include <gtest/gtest.h>

#include "ManagementTest.h"
#include "map/MapScript.h"
#include "models/UserModel.h"
#include "places/AddPersonViewController.h"
#include "places/ManagePersonController.h"
#include "places/ManagementAddressController.h"

// The personal common management: addresses and riders kept on the service.
namespace {

using places::ManagePersonController;

constexpr const char* kAddresses = "PersonalOrder/GetAddressList";
constexpr const char* kRiders = "PersonalOrder/GetFrequentContactsAll";
constexpr const char* kAddRider = "PersonalOrder/AddFrequentContacts";
// Shares the enterprise save path; only the parameters differ.
constexpr const char* kAddAddress = "Order/AddOftenuseAddress";
constexpr const char* kDeleteAddress = "PersonalOrder/DeleteAddress";
constexpr const char* kDeleteRider = "PersonalOrder/DeleteFrequent";

// A bare array, unlike the enterprise aaData wrapper.
constexpr const char* kTwoAddresses = R"([{"OUA_ID": 5, "OUA_BOOKINGADDRESS": "静安寺"},
    {"OUA_ID": 6, "OUA_BOOKINGADDRESS": "人民广场"}])";
// FC_IDs are text. Type 1 and "1" are kept; type 2, the missing type and the bare number 7 are
// dropped, leaving the first and third entries as riders.
constexpr const char* kContacts = R"([
    {"FC_ID": "21", "FC_USERNAME": "陈明", "FC_PHONE": "13922220001", "FC_TYPE": 1},
    {"FC_ID": "22", "FC_USERNAME": "审批", "FC_PHONE": "13922220009", "FC_TYPE": 2},
    {"FC_ID": "23", "FC_USERNAME": "林芳", "FC_PHONE": "13922220002", "FC_TYPE": "1"},
    {"FC_ID": "24", "FC_USERNAME": "无类", "FC_PHONE": "13922220003"}, 7])";

class ManagePersonTest : public places_test::ManagementTest<ManagePersonController> {
  protected:
    void SetUp() override {
        ManagementTest::SetUp();
        auto person = std::make_shared<models::UserModel>();
        person->PU_ID = "12";
        person->lrId = "88";
        harness.delegate()->userPersonModel = person;
    }
    void openWithTwo() { open(kAddresses, kTwoAddresses); }
    void showRiders() {
        // Answered before the tap, which makes the first rider fetch.
        harness.answer(kRiders, kContacts);
        choose("常用乘车人");
    }
};

TEST_F(ManagePersonTest, TheRidersAreLoadedOnTheirFirstTapAndOnlyContactsOfTypeOneAreKept) {
    openWithTwo();
    // PU_ID goes out as puid.
    EXPECT_EQ(harness.lastParameters(kAddresses), (http::Parameters{{"puid", "12"}}));
    EXPECT_EQ(rows(*screen->tbview), (std::vector<std::string>{"静安寺", "人民广场"}));
    EXPECT_EQ(harness.requestCount(kRiders), 0u);

    showRiders();
    EXPECT_EQ(harness.lastParameters(kRiders), (http::Parameters{{"puid", "12"}}));
    EXPECT_FALSE(screen->personTbview->isHidden());
    EXPECT_EQ(rows(*screen->personTbview),
              (std::vector<std::string>{"陈明 13922220001", "林芳 13922220002"}));

    // Kept while the screen lives; the addresses are asked anew on their segment.
    harness.answer(kAddresses, R"([{"OUA_ID": 5, "OUA_BOOKINGADDRESS": "静安寺"}])");
    choose("常用地址");
    EXPECT_EQ(rows(*screen->tbview), std::vector<std::string>{"静安寺"});
    choose("常用乘车人");
    // Still one rider fetch; the riders found the first time were kept.
    EXPECT_EQ(harness.requestCount(kRiders), 1u);
    EXPECT_EQ(rows(*screen->personTbview).size(), 2u);
}

TEST_F(ManagePersonTest, WithOnlyOtherContactsEveryRiderTapFetchesAgain) {
    openWithTwo();
    const char* approversOnly =
        R"([{"FC_ID": "22", "FC_USERNAME": "审批", "FC_PHONE": "1", "FC_TYPE": 2}])";
    // An approver-only answer leaves no rider, so each of the two rider taps fetches again.
    for (int tap = 1; tap <= 2; ++tap) {
        harness.answer(kRiders, approversOnly);
        choose("常用乘车人");
        EXPECT_TRUE(rows(*screen->personTbview).empty());
        harness.answer(kAddresses, kTwoAddresses);
        choose("常用地址");
    }
    EXPECT_EQ(harness.requestCount(kRiders), 2u);
}

TEST_F(ManagePersonTest, TheSessionGuardRunsOnEverySegmentTapButNotOnAdd) {
    openWithTwo();
    harness.answer(kRiders, kContacts);
    struct Step {
        const char* tap;
        std::size_t guards;
    };
    // The guard runs on the rider tap (1) and the address tap (2); add leaves it at 2.
    const Step steps[] = {{"常用乘车人", 1}, {"常用地址", 2}, {"添加", 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tap);
        harness.answer(kAddresses, kTwoAddresses);
        ASSERT_TRUE(harness.driver().tapText(step.tap));
        harness.driver().settle();
        EXPECT_EQ(harness.requestCount(places_test::kGuardPath), step.guards);
    }
    EXPECT_EQ(sent(places_test::kGuardPath, "lrid"), "88");
}

TEST_F(ManagePersonTest, ASavedRiderIsSentWithThePersonsIdAndTheRidersAreFetchedAnew) {
    openWithTwo();
    showRiders();
    ASSERT_TRUE(harness.driver().tapText("添加"));
    harness.driver().settle();
    auto form =
        std::dynamic_pointer_cast<places::AddPersonViewController>(harness.driver().topScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), "添加乘车人");
    form->NameField->setText("周八");
    form->TelField->setText("13800000008");
    harness.answer(kAddRider, R"({"Code": 1})");
    harness.answer(kRiders, R"([{"FC_ID": "25", "FC_USERNAME": "周八",
                                 "FC_PHONE": "13800000008", "FC_TYPE": 1}])");
    ASSERT_TRUE(harness.driver().tapText("保存"));
    harness.driver().settle();

    EXPECT_EQ(harness.driver().topScreen(), screen);
    // Sent in order PU_ID, FC_TYPE "1", name and phone.
    EXPECT_EQ(harness.lastParameters(kAddRider), (http::Parameters{{"PU_ID", "12"},
                                                                   {"FC_TYPE", "1"},
                                                                   {"FC_USERNAME", "周八"},
                                                                   {"FC_PHONE", "13800000008"}}));
    EXPECT_EQ(rows(*screen->personTbview), std::vector<std::string>{"周八 13800000008"});

    // Only a rider's type makes the riders load anew.
    harness.answer(kAddRider, R"({"Code": 1})");
    screen->reloadUserName_andPhone_andFCType("吴九", "13800000009", "2");
    harness.driver().settle();
    // Two fetches: from showRiders and after the first save; the type "2" save adds none.
    EXPECT_EQ(harness.requestCount(kRiders), 2u);
}

TEST_F(ManagePersonTest, APlaceFromTheSearchIsSavedWithItsAddressAloneAndThePlatform) {
    mapkit::MapScript::reset();
    openWithTwo();
    ASSERT_TRUE(harness.driver().tapText("添加"));
    harness.driver().settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<places::ManagementAddressController>(
        harness.driver().topScreen()));

    mapkit::Place temple;
    temple.name = "静安寺";
    temple.address = "南京西路1686号";
    temple.city = "上海市";
    temple.location = {31.2234, 121.4456};
    mapkit::PlaceSearchResult found;
    found.places = {temple};
    mapkit::MapScript::answerPlaces(found);
    ASSERT_TRUE(harness.driver().tapText("请输入地址"));
    harness.driver().typeText("静");
    harness.driver().settle();
    harness.answer(kAddAddress, R"({"Code": 1})");
    harness.answer(kAddresses, kTwoAddresses);
    ASSERT_TRUE(harness.driver().selectRow(0, 0));
    harness.driver().settle();

    EXPECT_EQ(harness.driver().topScreen(), screen);
    // The booking address joins name and address, the detailed address is the address alone,
    // ON_PLATFORM is "2", and no city id is sent.
    EXPECT_EQ(harness.lastParameters(kAddAddress),
              (http::Parameters{{"PU_ID", "12"},
                                {"OUA_BOOKINGADDRESS", "静安寺南京西路1686号"},
                                {"OUA_BOOKINGLONG", "121.445600"},
                                {"OUA_BOOKINGLAT", "31.223400"},
                                {"OUA_DETAILEDADDRESS", "南京西路1686号"},
                                {"ON_PLATFORM", "2"}}));
    // Opening plus the reload after the save.
    EXPECT_EQ(harness.requestCount(kAddresses), 2u);

    // A place west of Greenwich is refused on the device.
    screen->reloadCityName_andLat_andLog_andDeatilAdress("x", "31.000000", "0.000000", "x");
    harness.driver().settle();
    EXPECT_EQ(alertMessages().back(), "提示|抱歉，您选择的地址异常，无法保存，请您选择另外的地址");
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    // The refused place sent nothing; the count is still the earlier save's one.
    EXPECT_EQ(harness.requestCount(kAddAddress), 1u);
    mapkit::MapScript::reset();
}

// A rider leaves the list at once; its id goes out as text. A failed delete does not bring it
// back, and the next swipe reaches the rider the person sees.
TEST_F(ManagePersonTest, DeletingRidersAndAddressesFollowsWhatIsShown) {
    openWithTwo();
    showRiders();
    failNext(kDeleteRider);
    ASSERT_TRUE(harness.driver().deleteRow(0, 0, screen->personTbview.get()));
    harness.driver().settle();
    // The first rider's FC_ID "21" goes out as text, and the row leaves even though the delete
    // fails.
    EXPECT_EQ(harness.lastParameters(kDeleteRider), (http::Parameters{{"fc_id", "21"}}));
    EXPECT_EQ(harness.lastEffect(kDeleteRider), http::Effect::Changes);
    EXPECT_EQ(alertMessages().back().substr(0, 12), "系统错误");
    dismissAlerts();
    EXPECT_EQ(rows(*screen->personTbview), std::vector<std::string>{"林芳 13922220002"});

    // Code 1 reads as "数据不存在", yet the rider stays off the list.
    harness.answer(kDeleteRider, R"({"Code": 1})");
    ASSERT_TRUE(harness.driver().deleteRow(0, 0, screen->personTbview.get()));
    harness.driver().settle();
    EXPECT_EQ(harness.lastParameters(kDeleteRider), (http::Parameters{{"fc_id", "23"}}));
    EXPECT_EQ(alertMessages().back(), "提示|数据不存在");
    dismissAlerts();
    EXPECT_TRUE(rows(*screen->personTbview).empty());

    harness.answer(kAddresses, kTwoAddresses);
    choose("常用地址");
    harness.answer(kDeleteAddress, R"({"Code": 2})");
    // Row 1 is OUA_ID 6; Code 2 gives the success notice.
    ASSERT_TRUE(harness.driver().deleteRow(0, 1, screen->tbview.get()));
    harness.driver().settle();
    EXPECT_EQ(harness.lastParameters(kDeleteAddress), (http::Parameters{{"oua_id", "6"}}));
    EXPECT_EQ(harness.lastEffect(kDeleteAddress), http::Effect::Changes);
    EXPECT_EQ(alertMessages().back(), "提示|删除成功");
    EXPECT_EQ(rows(*screen->tbview), std::vector<std::string>{"静安寺"});
}

}  // namespace
