/*
 * Exercises the enterprise ComManageViewController through ManagementTest, which opens the screen
 * with a scripted address answer and supplies choose, rows, sent, failNext and alert helpers.
 * SetUp installs a user with C_ID 7 and CT_ID "1" and stores LR_ID "55", and these values reach
 * the address requests, the saves and the session guard. Addresses show in tbview and contacts in
 * personTbview, switched by the segment taps; contacts split by FC_TYPE into riders (1) and
 * approvers (everything else). Tests cover when each list is fetched, what a save or delete sends,
 * and how failed, refused or unreadable answers are shown.
 */
#include <gtest/gtest.h>

#include "ManagementTest.h"
#include "foundation/UserDefaults.h"
#include "map/MapScript.h"
#include "models/User.h"
#include "places/AddPersonViewController.h"
#include "places/AddressViewController.h"
#include "places/ComManageViewController.h"

// The enterprise common management: addresses, riders and approvers kept on the service.
namespace {

using places::ComManageViewController;

// Request paths the screen uses; tests script answers and read requests by these keys.
constexpr const char* kAddresses = "Order/GetAddressList";
constexpr const char* kContacts = "Order/GetFrequentContactsAll";
constexpr const char* kAddContact = "Order/AddFrequentContacts";
constexpr const char* kAddAddress = "Order/AddOftenuseAddress";
constexpr const char* kDeleteAddress = "Order/DeleteAddress";
constexpr const char* kDeleteContact = "Order/DeleteFrequent";

// Addresses come wrapped in an aaData object; ids 11 to 13 let the delete tests see which entry's
// id goes out.
constexpr const char* kThreeAddresses = R"({"aaData": [
    {"OUA_ID": 11, "OUA_BOOKINGADDRESS": "甲"}, {"OUA_ID": 12, "OUA_BOOKINGADDRESS": "乙"},
    {"OUA_ID": 13, "OUA_BOOKINGADDRESS": "丙"}]})";
// FC_TYPE 1 and "1" both count as riders, type 2 and a missing type as approvers, and the
// "garbage" element is skipped. Riders are thus the first and third entries, approvers the second
// and fifth.
constexpr const char* kContactList = R"([
    {"FC_ID": 1, "FC_USERNAME": "刘洋", "FC_PHONE": "13811110001", "FC_TYPE": 1},
    {"FC_ID": 3, "FC_USERNAME": "孙强", "FC_PHONE": "13811110003", "FC_TYPE": 2},
    {"FC_ID": 2, "FC_USERNAME": "赵敏", "FC_PHONE": "13811110002", "FC_TYPE": "1"},
    "garbage", {"FC_ID": 4, "FC_USERNAME": "王五", "FC_PHONE": "13811110004"}])";

class ComManageTest : public places_test::ManagementTest<ComManageViewController> {
  protected:
    void SetUp() override {
        ManagementTest::SetUp();
        auto user = std::make_shared<models::User>();
        user->C_ID = 7;
        user->CT_ID = "1";
        harness.delegate()->user = user;
        // The session guard sends this back as lrid "55".
        foundation::UserDefaults::standard().setText("LR_ID", "55");
    }
    void openWithThree() { open(kAddresses, kThreeAddresses); }
};

TEST_F(ComManageTest, OpeningLoadsOnlyTheAddressesAndAContactSegmentLoadsBothListsOnce) {
    openWithThree();
    // C_ID goes out as cId and CT_ID as CtId.
    EXPECT_EQ(harness.lastParameters(kAddresses), (http::Parameters{{"cId", "7"}, {"CtId", "1"}}));
    EXPECT_EQ(rows(*screen->tbview), (std::vector<std::string>{"甲", "乙", "丙"}));
    // Contacts are not fetched until a contact segment is chosen.
    EXPECT_EQ(harness.requestCount(kContacts), 0u);
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());

    harness.answer(kContacts, kContactList);
    choose("常用乘车人");
    EXPECT_EQ(harness.lastParameters(kContacts), (http::Parameters{{"cId", "7"}}));
    EXPECT_TRUE(screen->tbview->isHidden());
    EXPECT_FALSE(screen->personTbview->isHidden());
    EXPECT_EQ(rows(*screen->personTbview),
              (std::vector<std::string>{"刘洋 13811110001", "赵敏 13811110002"}));
    EXPECT_TRUE(screen->addressArr.empty());  // the rider segment lets the addresses go

    // Every contact that is not a rider is an approver; the list is not fetched again.
    choose("常用审批人");
    EXPECT_EQ(rows(*screen->personTbview),
              (std::vector<std::string>{"孙强 13811110003", "王五 13811110004"}));
    choose("常用乘车人");
    // One contacts fetch served both segments, because it found riders.
    EXPECT_EQ(harness.requestCount(kContacts), 1u);

    // Back on the addresses, they are asked anew and replace what was shown.
    harness.answer(kAddresses, R"({"aaData": [{"OUA_ID": 11, "OUA_BOOKINGADDRESS": "甲"}]})");
    choose("常用地址");
    EXPECT_EQ(rows(*screen->tbview), std::vector<std::string>{"甲"});
}

// When no rider comes back, every contact segment tap fetches again; three taps give three
// requests, yet the approver list holds one row, not an accumulation.
TEST_F(ComManageTest, WithNoRiderEveryContactSegmentFetchesAgainAndNeverDoublesTheApprovers) {
    openWithThree();
    const char* approversOnly =
        R"([{"FC_ID": 3, "FC_USERNAME": "孙强", "FC_PHONE": "1", "FC_TYPE": 2}])";
    harness.answer(kContacts, approversOnly);
    choose("常用审批人");
    harness.answer(kContacts, approversOnly);
    choose("常用乘车人");
    harness.answer(kContacts, approversOnly);
    choose("常用审批人");
    EXPECT_EQ(harness.requestCount(kContacts), 3u);
    EXPECT_EQ(rows(*screen->personTbview), std::vector<std::string>{"孙强 1"});
}

TEST_F(ComManageTest, TheSessionGuardRunsOnAddressesRidersAndAddButNotOnApprovers) {
    openWithThree();
    harness.answer(kContacts, kContactList);
    struct Step {
        const char* tap;
        std::size_t guards;
    };
    // Guard counts are cumulative: the rider tap runs it (1), the approver tap does not (still 1),
    // the address tap runs it (2), and add runs it (3).
    const Step steps[] = {{"常用乘车人", 1}, {"常用审批人", 1}, {"常用地址", 2}, {"添加", 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tap);
        // Answered before every tap, since an address tap fetches the list anew.
        harness.answer(kAddresses, kThreeAddresses);
        ASSERT_TRUE(harness.driver().tapText(step.tap));
        harness.driver().settle();
        EXPECT_EQ(harness.requestCount(places_test::kGuardPath), step.guards);
    }
    EXPECT_EQ(sent(places_test::kGuardPath, "lrid"), "55");
}

TEST_F(ComManageTest, ASavedContactIsSentInOrderAndBothListsAreFetchedAnew) {
    openWithThree();
    harness.answer(kContacts, kContactList);
    // On the approver segment the add form is titled "添加审批人" and the save sends FC_TYPE 2.
    choose("常用审批人");
    ASSERT_TRUE(harness.driver().tapText("添加"));
    harness.driver().settle();
    auto form =
        std::dynamic_pointer_cast<places::AddPersonViewController>(harness.driver().topScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->title(), "添加审批人");

    form->NameField->setText("周八");
    form->TelField->setText("13800000008");
    harness.answer(kAddContact, R"({"Code": 1})");
    // The reload after the save returns only the new approver, so the rows prove the list was
    // replaced.
    harness.answer(kContacts, std::string(R"([{"FC_ID": 9, "FC_USERNAME": "周八", "FC_PHONE":)") +
                                  R"( "13800000008", "FC_TYPE": 2}])");
    ASSERT_TRUE(harness.driver().tapText("保存"));
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), screen);
    // The save sends C_ID, then FC_TYPE, name and phone, in that order.
    EXPECT_EQ(harness.lastParameters(kAddContact), (http::Parameters{{"C_ID", "7"},
                                                                     {"FC_TYPE", "2"},
                                                                     {"FC_USERNAME", "周八"},
                                                                     {"FC_PHONE", "13800000008"}}));
    // The second contacts fetch is the one after the accepted save.
    EXPECT_EQ(harness.requestCount(kContacts), 2u);
    EXPECT_EQ(rows(*screen->personTbview), std::vector<std::string>{"周八 13800000008"});

    // A failed save tells the person and changes nothing shown.
    failNext(kAddContact);
    // Calls the form's callback directly with type "2" to skip the form; this save is failed.
    screen->reloadUserName_andPhone_andFCType("吴九", "13800000009", "2");
    harness.driver().settle();
    // Alert messages read title|message; 18 bytes are the six three-byte UTF-8 characters of the
    // title, so only the title is compared.
    EXPECT_EQ(alertMessages().back().substr(0, 18), "网络连接错误");
    EXPECT_EQ(harness.requestCount(kContacts), 2u);
    EXPECT_EQ(rows(*screen->personTbview), std::vector<std::string>{"周八 13800000008"});
}

TEST_F(ComManageTest, APlaceIsSavedOnlyWithCoordinatesWhoseWholePartIsAtLeastOne) {
    openWithThree();
    struct Case {
        const char* latitude;
        const char* longitude;
        bool saved;
    };
    // Only the first pair saves. Longitude 0, latitude -3.2, latitude 0.5 (whole part 0), an empty
    // longitude and a non-numeric latitude are each refused before any request, with the notice
    // alert.
    const Case cases[] = {
        {"31.230000", "121.470000", true},  {"31.230000", "0.000000", false},
        {"-3.200000", "121.470000", false}, {"0.500000", "121.470000", false},
        {"31.230000", "", false},           {"x", "121.470000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + "," + c.longitude);
        const auto before = harness.requestCount(kAddAddress);
        harness.answer(kAddAddress, R"({"Code": 1})");
        harness.answer(kAddresses, kThreeAddresses);
        screen->reloadCityName_andLat_andLog("人民广场人民大道200号", c.latitude, c.longitude);
        harness.driver().settle();
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        // The save count rises by one only for a saved case.
        EXPECT_EQ(harness.requestCount(kAddAddress), before + (c.saved ? 1 : 0));
        if (!c.saved) {
            EXPECT_EQ(alertMessages().back(),
                      "提示|抱歉，您选择的地址异常，无法保存，请您选择另外的地址");
        }
        dismissAlerts();
    }
    // The one accepted save sends the coordinate strings as given, longitude before latitude.
    EXPECT_EQ(harness.transport().requestsTo(kAddAddress).front().parameters,
              (http::Parameters{{"C_ID", "7"},
                                {"CT_ID", "1"},
                                {"OUA_BOOKINGADDRESS", "人民广场人民大道200号"},
                                {"OUA_BOOKINGLONG", "121.470000"},
                                {"OUA_BOOKINGLAT", "31.230000"}}));
    // One fetch from opening and one after the single accepted save.
    EXPECT_EQ(harness.requestCount(kAddresses), 2u);  // asked anew after the save
}

TEST_F(ComManageTest, ADeleteRemovesTheRowAtOnceAndTheAnswerCodeNamesTheOutcome) {
    struct Case {
        const char* answer;
        const char* notice;
    };
    // Code 2 means deleted; Code 1 and an answer without Code both read as "数据不存在".
    const Case cases[] = {{R"({"Code": 2})", "提示|删除成功"},
                          {R"({"Code": 1})", "提示|数据不存在"},
                          {R"({"Message": "x"})", "提示|数据不存在"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Reopening for each case makes row 1 again the entry with OUA_ID 12.
        openWithThree();
        harness.answer(kDeleteAddress, c.answer);
        ASSERT_TRUE(harness.driver().deleteRow(0, 1, screen->tbview.get()));
        harness.driver().settle();
        EXPECT_EQ(harness.lastParameters(kDeleteAddress), (http::Parameters{{"oua_id", "12"}}));
        EXPECT_EQ(harness.lastEffect(kDeleteAddress), http::Effect::Changes);
        EXPECT_EQ(alertMessages().back(), c.notice);
        // The row is gone whatever the answer says.
        EXPECT_EQ(rows(*screen->tbview), (std::vector<std::string>{"甲", "丙"}));
        dismissAlerts();
    }
}

// A failed delete leaves the entry off its list; the table follows the list, so the next swipe
// deletes the entry the person sees and never another one on the service.
TEST_F(ComManageTest, AfterAFailedDeleteTheNextSwipeDeletesTheEntryItShows) {
    openWithThree();
    failNext(kDeleteAddress);
    ASSERT_TRUE(harness.driver().deleteRow(0, 1, screen->tbview.get()));
    harness.driver().settle();
    // 12 bytes are the four three-byte UTF-8 characters of the alert title.
    EXPECT_EQ(alertMessages().back().substr(0, 12), "系统错误");
    dismissAlerts();
    EXPECT_EQ(rows(*screen->tbview), (std::vector<std::string>{"甲", "丙"}));

    harness.answer(kDeleteAddress, R"({"Code": 2})");
    // After the failed delete the list is 甲, 丙, so row 1 now holds OUA_ID 13.
    ASSERT_TRUE(harness.driver().deleteRow(0, 1, screen->tbview.get()));
    harness.driver().settle();
    EXPECT_EQ(harness.lastParameters(kDeleteAddress), (http::Parameters{{"oua_id", "13"}}));
    dismissAlerts();

    // The same holds for contacts: approvers are deleted by their own id.
    harness.answer(kContacts, kContactList);
    choose("常用审批人");
    failNext(kDeleteContact);
    // Approvers are FC_ID 3 then FC_ID 4; failing the first delete drops FC_ID 3, so the next row
    // 0 is FC_ID 4.
    ASSERT_TRUE(harness.driver().deleteRow(0, 0, screen->personTbview.get()));
    harness.driver().settle();
    dismissAlerts();
    harness.answer(kDeleteContact, R"({"Code": 2})");
    ASSERT_TRUE(harness.driver().deleteRow(0, 0, screen->personTbview.get()));
    harness.driver().settle();
    EXPECT_EQ(harness.lastParameters(kDeleteContact), (http::Parameters{{"fc_id", "4"}}));
    EXPECT_EQ(harness.lastEffect(kDeleteContact), http::Effect::Changes);
    // Both approvers are off the list after one failed and one accepted delete.
    EXPECT_TRUE(rows(*screen->personTbview).empty());
}

// A failed reload after a segment tap leaves the list empty, and the table shows it empty.
TEST_F(ComManageTest, AFailedOrUnreadableAddressLoadShowsAnEmptyListAndSaysSo) {
    openWithThree();
    harness.answer(kContacts, kContactList);
    // Leaving the addresses first, so the next address tap is a reload.
    choose("常用审批人");
    failNext(kAddresses);
    choose("常用地址");
    EXPECT_TRUE(rows(*screen->tbview).empty());
    EXPECT_EQ(alertMessages().back().substr(0, 12), "系统错误");
    dismissAlerts();

    // A bare array, an aaData that is not an array, and null are each reported like a failure,
    // with the "系统错误" title.
    for (const char* answer : {R"([1, 2])", R"({"aaData": "none"})", "null"}) {
        SCOPED_TRACE(answer);
        choose("常用审批人");
        harness.answer(kAddresses, answer);
        choose("常用地址");
        EXPECT_TRUE(rows(*screen->tbview).empty());
        EXPECT_EQ(alertMessages().back().substr(0, 12), "系统错误");
        dismissAlerts();
    }
}

// "添加" on the addresses opens the place search; the place chosen there is saved and the list
// asked anew shows it.
TEST_F(ComManageTest, AddOnTheAddressesSavesThePlaceChosenInTheSearch) {
    // MapScript holds static scripted results; resetting before and after keeps one test's places
    // out of another.
    mapkit::MapScript::reset();
    openWithThree();
    ASSERT_TRUE(harness.driver().tapText("添加"));
    harness.driver().settle();
    auto search =
        std::dynamic_pointer_cast<places::AddressViewController>(harness.driver().topScreen());
    ASSERT_TRUE(search);

    mapkit::Place bund;
    bund.name = "外滩观景平台";
    bund.address = "中山东一路";
    bund.city = "上海市";
    // Latitude then longitude; the save sends them as "31.240000" and "121.490800", with six
    // decimals.
    bund.location = {31.24, 121.4908};
    mapkit::PlaceSearchResult found;
    found.places = {bund};
    mapkit::MapScript::answerPlaces(found);
    // Typing in the address field starts the search that answers with the scripted place.
    ASSERT_TRUE(harness.driver().tapText("请输入地址"));
    harness.driver().typeText("外");
    harness.driver().settle();

    harness.answer(kAddAddress, R"({"Code": 1})");
    harness.answer(kAddresses, R"({"aaData": [{"OUA_ID": 11, "OUA_BOOKINGADDRESS": "甲"},
        {"OUA_ID": 14, "OUA_BOOKINGADDRESS": "外滩观景平台中山东一路"}]})");
    // Selecting the place saves its name and address joined, then returns to the management
    // screen.
    ASSERT_TRUE(harness.driver().selectRow(0, 0));
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), screen);
    EXPECT_EQ(harness.lastParameters(kAddAddress),
              (http::Parameters{{"C_ID", "7"},
                                {"CT_ID", "1"},
                                {"OUA_BOOKINGADDRESS", "外滩观景平台中山东一路"},
                                {"OUA_BOOKINGLONG", "121.490800"},
                                {"OUA_BOOKINGLAT", "31.240000"}}));
    EXPECT_EQ(rows(*screen->tbview), (std::vector<std::string>{"甲", "外滩观景平台中山东一路"}));
    mapkit::MapScript::reset();
}

// The service refusing an entry is no save: the form stays with what was typed and shows the
// service's message, and nothing is fetched anew. Once accepted, the same form closes.
TEST_F(ComManageTest, ARefusedContactKeepsItsFormAndShowsTheServicesMessage) {
    openWithThree();
    harness.answer(kContacts, kContactList);
    choose("常用乘车人");
    const auto contactLoads = harness.requestCount(kContacts);
    ASSERT_TRUE(harness.driver().tapText("添加"));
    harness.driver().settle();
    auto form =
        std::dynamic_pointer_cast<places::AddPersonViewController>(harness.driver().topScreen());
    ASSERT_TRUE(form);
    // The phone field opens the phone pad.
    EXPECT_EQ(form->TelField->keyboardType(), ui::KeyboardType::PhonePad);
    form->NameField->setText("周八");
    form->TelField->setText("13800000001");
    // Code 0 is a refusal: the form stays, the service's Message is shown as a toast, the typed
    // text is kept, and contacts are not fetched.
    harness.answer(kAddContact, R"({"Code": 0, "Message": "手机号格式不正确"})");
    ASSERT_TRUE(harness.driver().tapText("保存"));
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), form);
    EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{"手机号格式不正确"});
    EXPECT_EQ(form->NameField->text(), "周八");
    EXPECT_EQ(form->TelField->text(), "13800000001");
    EXPECT_EQ(harness.requestCount(kContacts), contactLoads);

    // A failed request keeps the form too; the person corrects the number and saves again.
    failNext(kAddContact);
    ASSERT_TRUE(harness.driver().tapText("保存"));
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), form);
    dismissAlerts();
    form->TelField->setText("13800000008");
    harness.answer(kAddContact, R"({"Code": 1, "Message": "添加成功"})");
    harness.answer(kContacts, kContactList);
    ASSERT_TRUE(harness.driver().tapText("保存"));
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), screen);
    // The last parameter is FC_PHONE, so this shows the corrected number was sent.
    EXPECT_EQ(harness.lastParameters(kAddContact)->back().second, "13800000008");
}

TEST_F(ComManageTest, ARefusedAddressKeepsTheSearchAndShowsTheServicesMessage) {
    mapkit::MapScript::reset();
    openWithThree();
    ASSERT_TRUE(harness.driver().tapText("添加"));
    harness.driver().settle();
    auto search = harness.driver().topScreen();
    mapkit::Place bund;
    bund.name = "外滩观景平台";
    bund.address = "中山东一路";
    bund.city = "上海市";
    bund.location = {31.24, 121.4908};
    mapkit::PlaceSearchResult found;
    found.places = {bund};
    mapkit::MapScript::answerPlaces(found);
    ASSERT_TRUE(harness.driver().tapText("请输入地址"));
    harness.driver().typeText("外");
    harness.driver().settle();

    // A Code 0 answer to the address save keeps the search on top and shows the Message as a
    // toast.
    harness.answer(kAddAddress, R"({"Code": 0, "Message": "该地址已存在"})");
    ASSERT_TRUE(harness.driver().selectRow(0, 0));
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), search);
    EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{"该地址已存在"});
    // Still only the fetch made on opening.
    EXPECT_EQ(harness.requestCount(kAddresses), 1u);
    mapkit::MapScript::reset();
}

}  // namespace
