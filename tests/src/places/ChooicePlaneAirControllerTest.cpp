/*
 * Drives the flight chooser, which takes a flight number of at most six characters and a time
 * picked from a date panel. On confirmation it sends both to its delegate and closes with
 * animation. The fixture pins the clock to a fixed moment, so "past" and "later" are measured from
 * that moment. planeType true gives the landing-time row and false the take-off row. Confirmation
 * refuses the first missing or short piece with a toast, and a past time is replaced by the
 * current time after an alert.
 */
#include "places/ChooicePlaneAirController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PickerTest.h"
#include "foundation/Date.h"
#include "foundation/DateFormatter.h"

namespace test_places {

namespace {

struct Flight {
    std::string number;
    std::string time;
};

class FlightReceiver : public places::chooicePlaneAirControllerDelegate {
  public:
    void reloadplaneCustomNumber_AndtimeString(const std::string& flightNumber,
                                               const std::string& time) override {
        flights.push_back({flightNumber, time});
    }
    std::vector<Flight> flights;
};

// Uses the same minute format that the chooser shows and hands back.
std::string minuteText(foundation::Date date) {
    return foundation::DateFormatter("yyyy-MM-dd HH:mm").format(date);
}

}  // namespace

class ChooicePlaneAirControllerTest : public PickerTest {
  protected:
    void SetUp() override {
        PickerTest::SetUp();
        // parse is dereferenced unchecked, which relies on the fixed text matching the format.
        // Pinning the clock keeps the handed-back times predictable.
        now = *foundation::DateFormatter("yyyy-MM-dd HH:mm").parse("2026-12-12 10:00");
        foundation::Date::setNowForTesting(now);
    }
    // Restores the real clock so that the pinned one does not leak into other tests.
    void TearDown() override { foundation::Date::resetNowForTesting(); }

    std::shared_ptr<places::ChooicePlaneAirController> open(bool landing) {
        auto chooser = places::ChooicePlaneAirController::create();
        chooser->delegate = receiver;
        // true opens the landing edition, false the take-off edition.
        chooser->planeType = landing;
        push(chooser);
        return chooser;
    }

    void typeNumber(const std::string& number) {
        ASSERT_TRUE(driver().tapText("请填写航班号"));
        driver().typeText(number);
    }

    // Opens the time panel from the time row, turns the wheels to `date` and confirms it.
    void chooseTime(const std::string& row, foundation::Date date) {
        ASSERT_TRUE(driver().tapText(row));
        driver().settle();
        ASSERT_TRUE(driver().pickDate(date));
        ASSERT_TRUE(driver().tapText("确定时间"));
        driver().settle();
    }

    // Returns whether the confirm button was found, and settles in either case.
    bool confirm() {
        bool tapped = driver().tapText("确定");
        driver().settle();
        return tapped;
    }

    // Counts the visible copies of the panel's confirm-time button, which is one per open panel.
    std::size_t panelsShown() {
        auto texts = driver().visibleTexts();
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), "确定时间"));
    }

    foundation::Date now;
    std::shared_ptr<FlightReceiver> receiver = std::make_shared<FlightReceiver>();
};

TEST_F(ChooicePlaneAirControllerTest, ConfirmationRefusesEachMissingPieceInOrder) {
    struct Case {
        const char* label;
        bool landing;
        std::string number;
        const char* toast;
    };
    // The checks run in order. An empty number is refused, then the five-character "MU512" gets
    // the correct-number toast. A six-character number with no time gets the toast that names that
    // edition's time row.
    const Case cases[] = {
        {"no number", true, "", "请填写航班号"},
        {"five characters", true, "MU512", "请填写正确航班号"},
        {"no landing time", true, "MU5120", "请选择降落时间"},
        {"no take-off time", false, "MU5120", "请选择起飞时间"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto chooser = open(c.landing);
        EXPECT_TRUE(driver().isTextVisible(c.landing ? "降落时间" : "起飞时间"));
        if (!c.number.empty()) {
            typeNumber(c.number);
        }
        ASSERT_TRUE(confirm());
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(home->topViewController(), chooser);
        // Moves the driver on so that the toast from this case is gone before the next case checks
        // the toast list.
        driver().advance(5);
        home->pop(false);
        driver().settle();
    }
    EXPECT_TRUE(receiver->flights.empty());
}

TEST_F(ChooicePlaneAirControllerTest, TheNumberTakesSixCharactersAtMostAndCanBeShortened) {
    open(true);
    // The seventh character is cut off, so "CA12345" shows as "CA1234". After erasing two
    // characters, "航9" fits, giving "CA12航9": any character counts toward the six.
    typeNumber("CA12345");
    EXPECT_TRUE(driver().isTextVisible("CA1234"));
    driver().eraseText(2);
    driver().typeText("航9");
    EXPECT_TRUE(driver().isTextVisible("CA12航9"));
}

TEST_F(ChooicePlaneAirControllerTest, AChosenLaterTimeAndTheNumberAreHandedBack) {
    open(true);
    typeNumber("MU5120");
    // Three hours after the pinned 10:00 is handed back as 13:00.
    const auto later = now.addingSeconds(3 * 3600);
    chooseTime("降落时间", later);
    EXPECT_EQ(panelsShown(), 0u);
    EXPECT_TRUE(driver().isTextVisible(minuteText(later)));

    ASSERT_TRUE(confirm());
    ASSERT_EQ(receiver->flights.size(), 1u);
    EXPECT_EQ(receiver->flights[0].number, "MU5120");
    EXPECT_EQ(receiver->flights[0].time, "2026-12-12 13:00");
    EXPECT_TRUE(openerOnTop());
    EXPECT_TRUE(leftAnimated());
}

TEST_F(ChooicePlaneAirControllerTest, APastTimeBecomesTheCurrentTimeWithAnAlert) {
    open(false);
    // A time two hours in the past raises the alert, and the row shows the pinned current time,
    // which is what confirmation later hands back.
    chooseTime("起飞时间", now.addingSeconds(-2 * 3600));
    auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "提示");
    EXPECT_EQ(alerts[0].message, "您须选择大于当前时间后的时间");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"知道了"});
    ASSERT_TRUE(driver().pressAlertButton("知道了"));
    EXPECT_TRUE(driver().isTextVisible("2026-12-12 10:00"));

    typeNumber("MU5120");
    ASSERT_TRUE(confirm());
    ASSERT_EQ(receiver->flights.size(), 1u);
    EXPECT_EQ(receiver->flights[0].time, "2026-12-12 10:00");
}

TEST_F(ChooicePlaneAirControllerTest, OnePanelAtATimeAndConfirmingHandsBackTheShownTime) {
    open(true);
    typeNumber("MU5120");
    chooseTime("降落时间", now.addingSeconds(3600));

    // The panel opened again, the wheels turned but not confirmed.
    const std::string shown = "2026-12-12 11:00";
    // A second tap on the shown time still leaves only one panel open.
    ASSERT_TRUE(driver().tapText(shown));
    ASSERT_TRUE(driver().tapText(shown));
    driver().settle();
    EXPECT_EQ(panelsShown(), 1u);
    // The wheels are turned to five hours later but not confirmed, so the main confirm closes the
    // panel and hands back the time still shown, 11:00.
    ASSERT_TRUE(driver().pickDate(now.addingSeconds(5 * 3600)));

    ASSERT_TRUE(confirm());
    EXPECT_EQ(panelsShown(), 0u);
    ASSERT_EQ(receiver->flights.size(), 1u);
    EXPECT_EQ(receiver->flights[0].time, shown);
}

TEST_F(ChooicePlaneAirControllerTest, BackTakesThePanelAwayAndHandsNothingBack) {
    open(true);
    ASSERT_TRUE(driver().tapText("降落时间"));
    driver().settle();
    ASSERT_EQ(panelsShown(), 1u);
    // Back with the panel open removes the panel and the chooser together, and nothing is handed
    // back.
    ASSERT_TRUE(driver().back());
    driver().settle();
    EXPECT_EQ(panelsShown(), 0u);
    EXPECT_TRUE(openerOnTop());
    EXPECT_TRUE(receiver->flights.empty());
}

}  // namespace test_places
