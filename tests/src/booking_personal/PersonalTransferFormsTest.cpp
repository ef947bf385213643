#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PersonalTransferTest.h"
#include "booking_personal/PlaneAirPersonController.h"
#include "booking_personal/StationPersonController.h"
#include "foundation/Date.h"
#include "foundation/LogCapture.h"
#include "http/ScriptedAnswer.h"
#include "places/ChooiceCityViewController.h"
#include "places/CityIds.h"
#include "places/PlaneAddressController.h"
#include "places/PostAddressController.h"

// What the airport and the station form share: the pickers each row opens by direction, what no
// longer holds after a change, a chosen city, a level list asked again, the refusal without a
// level, and one check and one order per "提交".
namespace {

using namespace booking_personal_test;
using booking_personal::PlaneAirPersonController;
using booking_personal::StationPersonController;

template <class Form>
class TransferFormsTest : public PersonalTransferTest<Form> {
  protected:
    // What the form needs besides its ends before it goes on: the airport's flight.
    void prepare();
    // A terminal of 上海市 and one of 北京市.
    const PickedPlace& terminal() const;
    const PickedPlace& beijingTerminal() const;
    // The toast of an empty level list.
    std::string noLevels() const;
    // The terminals are airports; the city chooser's service type.
    bool airports() const;
    int cityChooserType() const { return airports() ? 4 : 6; }

    void chooseCity(const char* levels) {
        this->harness.answer(kLevelsPath, levels);
        this->form->reloadCityName_AndCityId("北京市", 2.0);
        this->driver().settle();
    }

    // Opens the form and makes it ready to go on with an estimate in force.
    void openReady() {
        this->open();
        prepare();
        this->chooseEnds(terminal());
        ASSERT_TRUE(this->form->estimate()->isPresent());
    }
};

template <>
void TransferFormsTest<PlaneAirPersonController>::prepare() {
    form->reloadplaneCustomNumber_AndtimeString("MU5138", "2026-12-14 18:30");
}
template <>
const PickedPlace& TransferFormsTest<PlaneAirPersonController>::terminal() const {
    return kHongqiaoAirport;
}
template <>
const PickedPlace& TransferFormsTest<PlaneAirPersonController>::beijingTerminal() const {
    return kCapitalAirport;
}
template <>
std::string TransferFormsTest<PlaneAirPersonController>::noLevels() const {
    return "当前城市未开通服务";
}
template <>
bool TransferFormsTest<PlaneAirPersonController>::airports() const {
    return true;
}

template <>
void TransferFormsTest<StationPersonController>::prepare() {}
template <>
const PickedPlace& TransferFormsTest<StationPersonController>::terminal() const {
    return kHongqiaoStation;
}
template <>
const PickedPlace& TransferFormsTest<StationPersonController>::beijingTerminal() const {
    return kBeijingSouth;
}
template <>
std::string TransferFormsTest<StationPersonController>::noLevels() const {
    return "该城市未开通服务";
}
template <>
bool TransferFormsTest<StationPersonController>::airports() const {
    return false;
}

using Forms = ::testing::Types<PlaneAirPersonController, StationPersonController>;
TYPED_TEST_SUITE(TransferFormsTest, Forms);

// The terminal's row opens the service's list of the city's terminals, the other row the place
// picker in the form's city; the city button opens the chooser of the form's service type.
TYPED_TEST(TransferFormsTest, TheRowsOpenTheTerminalListOrThePlacePickerByDirection) {
    this->open();
    const auto& form = this->form;
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        this->switchSegment(mode);
        for (bool pickUpRow : {true, false}) {
            ASSERT_TRUE(this->tapToOpen(pickUpRow ? *form->rows()->pickUpRow()
                                                  : *form->rows()->destinationRow()));
            this->driver().settle();
            auto top = this->home->topViewController();
            auto terminals = std::dynamic_pointer_cast<places::PlaneAddressController>(top);
            EXPECT_EQ(bool(terminals), pickUpRow == (mode == 0));
            if (terminals) {
                EXPECT_EQ(terminals->searchType, this->airports());
                EXPECT_TRUE(terminals->orderType);
                EXPECT_EQ(terminals->ct_ID, "1");
                EXPECT_EQ(terminals->delegate.lock().get(), form.get());
            } else {
                auto picker = std::dynamic_pointer_cast<places::PostAddressController>(top);
                ASSERT_TRUE(picker);
                EXPECT_EQ(picker->ismark, pickUpRow);
                EXPECT_EQ(picker->chooiceCityName, "上海市");
                EXPECT_EQ(picker->delegate.lock().get(), form.get());
            }
            this->leavePicker();
        }
        this->harness.answer("PersonalOrder/GetEnabledCityList", "[]");
        form->addChoiceClick();
        this->driver().settle();
        auto cities = std::dynamic_pointer_cast<places::ChooiceCityViewController>(
            this->home->topViewController());
        ASSERT_TRUE(cities);
        EXPECT_EQ(cities->chooiceAddressType(), this->cityChooserType());
        this->leavePicker();
    }
}

// Whatever became of the levels, the terminal list never waits on them: it takes the levels'
// city id, or the id an earlier answer gave the form's city, or asks the service for it under
// its own indicator; then it lists the city's terminals, or its empty list for a city not
// served. Once its requests ended the indicator is down and the back button returns to the form.
TYPED_TEST(TransferFormsTest, TheTerminalListNeverWaitsOnTheLevels) {
    constexpr const char* kCityIdPath = "Order/GetIdByCityName";
    constexpr const char* kShanghaiId = R"({"Code": 1, "Message": "查询成功", "CityId": 1})";
    constexpr const char* kNotServed =
        R"({"Code": 1, "Message": "当前城市未开通服务", "CityId": 0})";
    constexpr const char* kTerminals = R"([{"CT_ID": 1, "CT_NAME": "上海市", "TS_ID": 2,
        "TS_MACHINESTATIONNAME": "上海虹桥", "TS_STATIONLAT": "31.1979",
        "TS_STATIONLONG": "121.3363"}])";
    struct Case {
        const char* label;
        // The located city and its levels' answer.
        const char* city;
        const char* levels;
        // The levels fail (as the service is briefly away) before the list opens.
        bool levelsFail;
        // The levels are still on their way when the list opens.
        bool levelsLate;
        bool cityToldEarlier;
        // The look-up's answer; none when the list needs not ask.
        const char* cityIdAnswer;
        bool listsTerminals;
    };
    const Case cases[] = {
        {"the levels named the city", "上海市", kShanghaiLevels, false, false, false, nullptr,
         true},
        {"the levels failed", "上海市", kShanghaiLevels, true, false, false, kShanghaiId, true},
        {"no levels: a city not served", "广州市", "[]", false, false, false, kNotServed, false},
        {"levels without the city's id", "上海市", R"([{"VL_ID": 1, "VL_NAME": "经济型"}])", false,
         false, false, kShanghaiId, true},
        {"the levels on their way", "上海市", kShanghaiLevels, false, true, false, kShanghaiId,
         true},
        {"the levels on their way, the city told earlier", "上海市", kShanghaiLevels, false, true,
         true, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto& transport = this->harness.transport();
        transport.reset();
        places::CityIds::forgetAll();
        if (c.cityToldEarlier) {
            places::CityIds::remember(c.city, "1");
        }
        if (c.levelsFail) {
            // Taken before the opening's answer, which no request then asks for.
            transport.enqueue(kLevelsPath, http::ScriptedAnswer::fail(
                                               http::Error(http::ErrorCode::CannotConnect)));
        }
        this->showForm({c.levels, c.city});
        if (!c.levelsLate) {
            this->deliver();
        }
        if (c.levelsFail) {
            ASSERT_EQ(this->driver().alerts().size(), 1u);
            EXPECT_EQ(this->driver().alerts()[0].title, "系统错误");
            ASSERT_TRUE(this->driver().pressAlertButton("确定"));
        }
        if (c.cityIdAnswer) {
            this->harness.answer(kCityIdPath, c.cityIdAnswer);
        }
        this->harness.answer(kTerminalsPath, kTerminals);
        ASSERT_TRUE(this->driver().tapView(*this->form->rows()->pickUpRow()));
        ASSERT_TRUE(std::dynamic_pointer_cast<places::PlaneAddressController>(
            this->home->topViewController()));
        EXPECT_TRUE(this->driver().isBusyIndicatorShown());

        while (transport.deliverAll() > 0) {
            this->driver().settle();
        }
        EXPECT_FALSE(this->driver().isBusyIndicatorShown());
        auto lookUps = transport.requestsTo(kCityIdPath);
        ASSERT_EQ(lookUps.size(), c.cityIdAnswer ? 1u : 0u);
        if (c.cityIdAnswer) {
            EXPECT_EQ(lookUps[0].parameters, (http::Parameters{{"name", c.city}}));
        }
        auto asked = transport.requestsTo(kTerminalsPath);
        ASSERT_EQ(asked.size(), c.listsTerminals ? 1u : 0u);
        if (c.listsTerminals) {
            EXPECT_EQ(asked[0].parameters.at(0),
                      (std::pair<std::string, std::string>{"ctId", "1"}));
        }
        EXPECT_EQ(this->driver().isTextVisible("上海虹桥"), c.listsTerminals);

        ASSERT_TRUE(this->driver().back());
        this->driver().waitForAnimationToEnd();
        EXPECT_EQ(this->home->topViewController(), this->form);
        EXPECT_EQ(this->pickUpText(), this->form->direction().pickUpPrompt);
    }
}

// After each change the estimate on screen no longer holds: its fees go back to "0" at once.
TYPED_TEST(TransferFormsTest, ChangesDropTheEstimateAndANewDirectionOrCityEmptiesTheEnds) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool endsEmptied;
    };
    const Case cases[] = {
        {"another direction", [this] { this->switchSegment(1); }, true},
        {"another city", [this] { this->chooseCity(kBeijingLevels); }, true},
        {"another terminal", [this] { this->chooseTerminal(this->terminal(), "1"); }, false},
        {"another destination", [this] { this->chooseAddress(kBund); }, false},
        {"another level", [this] { this->swipeTo(2); }, false},
        {"another time",
         [this] {
             ASSERT_TRUE(this->driver().tapView(*this->form->rows()->timeRow()));
             ASSERT_TRUE(this->driver().pickDate(foundation::Date::now().addingSeconds(3 * 3600)));
             ASSERT_TRUE(this->driver().tapText("确定时间"));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->openReady();
        c.change();
        const auto& form = *this->form;
        EXPECT_FALSE(form.estimate()->isPresent());
        EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), this->shownFees());
        EXPECT_EQ(form.TS_STATIONLAT.empty(), c.endsEmptied);
        EXPECT_EQ(form.mdLat.empty(), c.endsEmptied);
        EXPECT_EQ(form.ts_id.empty(), c.endsEmptied);
        this->deliver();
        this->deliverRoutes();
    }
}

// The debug lines each form names: the airport's city and estimate, the station's estimate
// and the order's answer, each a label before its value, as the other forms write theirs.
TYPED_TEST(TransferFormsTest, WritesItsDebugLines) {
    foundation::LogCapture log;
    this->openReady();
    this->submitWith(kNoOpenOrder, kOrderCreated);
    ASSERT_TRUE(this->dispatchScreen());

    auto startsWith = [&log](const std::string& start) {
        for (const auto& line : log.lines()) {
            if (line.starts_with(start)) {
                return true;
            }
        }
        return false;
    };
    std::string estimate = "{\"VL_ID\":";
    if (this->airports()) {
        EXPECT_TRUE(startsWith("关于定位得到的城市名称 ＝ 上海市"));
        EXPECT_TRUE(startsWith("接送机的费用 ＝ " + estimate));
        EXPECT_FALSE(startsWith("返回的订单数据"));
    } else {
        EXPECT_TRUE(startsWith(estimate));
        EXPECT_TRUE(startsWith("返回的订单数据 ＝ "));
        EXPECT_TRUE(log.contains("5018"));
        EXPECT_FALSE(startsWith("关于定位得到的城市名称"));
    }
}

// A chosen city's id never goes out with the places of the city left behind.
TYPED_TEST(TransferFormsTest, AChosenCityNamesTheBarAsksForItsLevelsAndEmptiesThePlaces) {
    this->openReady();
    std::string code = this->sent(kLevelsPath, "servicetype");
    this->chooseCity(kBeijingLevels);
    const auto& form = *this->form;
    EXPECT_EQ(this->cityButtonTitle(), "北京市");
    EXPECT_EQ(form.city, "北京市");
    EXPECT_EQ(form.cityAddressName, "北京市");
    EXPECT_EQ(form.CT_ID, "2");
    EXPECT_EQ(this->harness.lastParameters(kLevelsPath),
              (http::Parameters{{"name", "北京市"}, {"servicetype", code}}));
    EXPECT_EQ(this->pickUpText(), form.direction().pickUpPrompt);
    EXPECT_EQ(this->destinationText(), form.direction().destinationPrompt);
    this->deliver();
    this->chooseEnds(this->beijingTerminal(), kTiananmen, kBeijingLevels);
    this->submitWith(kNoOpenOrder, kOrderCreated);
    EXPECT_EQ(this->sent(kPostPath, "CT_ID"), "2");
    EXPECT_EQ(this->sent(kPostPath, "VL_ID"), "5");
    EXPECT_EQ(this->sent(kPostPath, "PO_BOOKINGADDRESS"), this->beijingTerminal().name);
    EXPECT_TRUE(this->dispatchScreen());
}

// The level list of a chosen city keeps the page shown within the new, shorter list.
TYPED_TEST(TransferFormsTest, AShorterLevelListKeepsThePageWithinIt) {
    this->openReady();
    this->swipeTo(3);
    this->deliverRoutes();
    ASSERT_EQ(this->sent(kEstimatePath, "VL_ID"), "4");
    this->chooseCity(kBeijingLevels);
    this->deliver();
    EXPECT_EQ(this->form->levelPager()->page(), 1);
    this->chooseEnds(this->beijingTerminal(), kTiananmen, kBeijingLevels);
    EXPECT_EQ(this->sent(kEstimatePath, "VL_ID"), "6");
    EXPECT_EQ(this->sent(kEstimatePath, "CT_ID"), "2");
}

// A terminal whose city offers no such transfer leaves no level: nothing goes out with the
// levels of the city asked before.
TYPED_TEST(TransferFormsTest, ATerminalWhoseCityListsNoLevelIsRefusedAtSubmit) {
    this->openReady();
    this->harness.answer(kLevelsPath, "[]");
    this->chooseTerminal(this->beijingTerminal(), "5");
    this->deliver();
    EXPECT_EQ(this->driver().toasts(), std::vector<std::string>{this->noLevels()});
    EXPECT_TRUE(this->form->Mutadata.empty());
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), this->shownFees());
    this->chooseAddress(kTiananmen);
    this->expectNextRefused(this->noLevels());
}

// The open-order check runs without the indicator, so only the form keeps a second tap from
// sending a second check or a second order.
TYPED_TEST(TransferFormsTest, OneCheckAndOneOrderPerSubmitAndARefusalSaysWhy) {
    this->openReady();
    auto& harness = this->harness;
    harness.answer(kOpenOrderPath, kNoOpenOrder);
    harness.answer(kPostPath, R"({"Code": 0})");
    this->form->nextClick();
    EXPECT_FALSE(this->driver().isBusyIndicatorShown());
    this->form->nextClick();
    ASSERT_EQ(harness.requestCount(kOpenOrderPath), 1u);
    harness.transport().deliver(harness.transport().requestsTo(kOpenOrderPath)[0].id);
    this->driver().settle();
    this->form->nextClick();
    EXPECT_EQ(harness.requestCount(kOpenOrderPath), 1u);
    EXPECT_EQ(harness.requestCount(kPostPath), 1u);
    this->deliver();
    EXPECT_EQ(this->driver().toasts(), std::vector<std::string>{"请求服务器失败"});
    EXPECT_EQ(this->home->topViewController(), this->form);
    this->clearMessages();
    this->submitWith(kNoOpenOrder, kOrderCreated);
    EXPECT_EQ(harness.requestCount(kPostPath), 2u);
    EXPECT_TRUE(this->dispatchScreen());
}

TYPED_TEST(TransferFormsTest, ANegativeEstimateSaysTheLevelHasNoBillingRule) {
    this->open();
    this->harness.answer(kLevelsPath, kShanghaiLevels);
    this->chooseTerminal(this->terminal());
    this->deliver();
    this->nextRoute(18000, 2400);
    this->harness.answer(kEstimatePath, R"({"BaseFee": "0", "OvertimeFee": "0",
        "OvermileFee": "0", "PO_AMOUNT": "-1"})");
    this->chooseAddress(kPeoplesSquare);
    this->deliverRoutes();
    this->deliver();
    EXPECT_EQ(this->driver().toasts(), std::vector<std::string>{"该车型无计费规则"});
}

}  // namespace
