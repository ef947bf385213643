#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "booking_personal/WithinCallViewController.h"
#include "foundation/UserDefaults.h"
#include "home/MapHomeController.h"
#include "http/FormEncoding.h"
#include "models/UserModel.h"
#include "orders/UseCarReasonPersonController.h"
#include "src/booking/OrderFormFixture.h"
#include "support/AppHarness.h"

namespace booking_personal_test {

inline constexpr const char* kLevelsPath = "PersonalOrder/GetVehcLevelList";
inline constexpr const char* kEstimatePath = "PersonalOrder/GetAMOUNT";
inline constexpr const char* kOpenOrderPath = "PersonalOrder/GetOrderToCid";
inline constexpr const char* kPostPath = "PersonalOrder/NewOrder";

inline constexpr const char* kShanghaiLevels = R"([
    {"VL_ID": 1, "CT_ID": 1, "VL_NAME": "经济型", "VL_LEVEL": 1},
    {"VL_ID": 2, "CT_ID": 1, "VL_NAME": "舒适型", "VL_LEVEL": 2},
    {"VL_ID": 3, "CT_ID": 1, "VL_NAME": "商务型", "VL_LEVEL": 3},
    {"VL_ID": 4, "CT_ID": 1, "VL_NAME": "豪华型", "VL_LEVEL": 4}])";
inline constexpr const char* kBeijingLevels = R"([
    {"VL_ID": 5, "CT_ID": 2, "VL_NAME": "经济型", "VL_LEVEL": 1},
    {"VL_ID": 6, "CT_ID": 2, "VL_NAME": "舒适型", "VL_LEVEL": 2}])";
inline constexpr const char* kEstimate = R"({"BaseFee": "12.00", "OvertimeFee": "0.50",
    "OvermileFee": "2.80", "BackFee": "1.00", "NightFee": "0.00", "BaseTime": "0.5",
    "BaseMile": "10", "PO_AMOUNT": "35.60"})";
inline constexpr const char* kNoOpenOrder = R"({"Code": 1, "Message": "无未接订单"})";
inline constexpr const char* kOrderCreated = R"({"Code": 1, "Message": "下单成功", "O_ID": 5018})";

// The estimate of a route of 5200 m and 900 s from the device's place (31.230000, 121.473000)
// to 东方明珠, as every form but the transfers asks for it: the seconds under "PU_ID", the
// metres under "D_ID".
inline http::Parameters estimateOf(const std::string& level, const std::string& city,
                                   const std::string& time, const std::string& serviceType) {
    return {{"VL_ID", level},
            {"PU_ID", "900"},
            {"CT_ID", city},
            {"D_ID", "5200"},
            {"PO_BOOKEDTIME", time},
            {"PO_BOOKINGLAT", "31.230000"},
            {"PO_BOOKINGLONG", "121.473000"},
            {"PO_ORDERLAT", "31.239663"},
            {"PO_ORDERLONG", "121.499809"},
            {"PO_SERVICETYPE", serviceType}};
}

// The order of the on-call and reservation forms for 陈明, from the home's pick-up to 东方明珠 at
// the first level of 上海市: every value a text, the coupon flag "0" and no coupon.
inline http::Parameters orderOf(const std::string& serviceType, const std::string& time) {
    return {{"VL_ID", "1"},
            {"CT_ID", "1"},
            {"PO_NAME", "陈明"},
            {"PO_PHONE", "13922220001"},
            {"PO_SERVICETYPE", serviceType},
            {"PO_BOOKEDTIME", time},
            {"PO_PLACEADDRESS", "上海市黄浦区人民大道100号"},
            {"PO_PLACELONG", "121.473000"},
            {"PO_PLACELAT", "31.230000"},
            {"PO_FROM", "2"},
            {"PO_BOOKINGADDRESS", "上海市黄浦区人民大道120号"},
            {"PO_BOOKINGLONG", "121.473701"},
            {"PO_BOOKINGLAT", "31.230416"},
            {"PO_ORDERADDRESS", "东方明珠"},
            {"PO_ORDERLAT", "31.239663"},
            {"PO_ORDERLONG", "121.499809"},
            {"PO_WHETHERFREEVOLUME", "0"},
            {"PU_ID", "1"},
            {"PVD_ID", ""}};
}

// The personal user 陈静 of the demo data.
inline std::shared_ptr<models::UserModel> personalUser() {
    auto user = std::make_shared<models::UserModel>();
    user->PU_ID = "1";
    user->PU_NAME = "陈静";
    user->PU_PHONE = "13900000001";
    user->lrId = "77";
    return user;
}

// The personal edition of the form fixture: 陈静 logs in, the home has located the city, and the
// form's level list is answered as a case gives it.
struct PersonalEdition {
    struct Opening {
        const char* levels = kShanghaiLevels;
        const char* city = "上海市";
    };
    static constexpr const char* kEstimatePath = booking_personal_test::kEstimatePath;
    static constexpr const char* kOpenOrderPath = booking_personal_test::kOpenOrderPath;
    static constexpr const char* kEstimate = booking_personal_test::kEstimate;

    static void logIn(testsupport::AppHarness& harness, const Opening& opening) {
        harness.delegate()->userPersonModel = personalUser();
        foundation::UserDefaults::standard().setText(home::MapHomeController::kLocationCityKey,
                                                     opening.city);
    }
    static void answerOpening(testsupport::AppHarness& harness, const Opening& opening) {
        harness.answer(kLevelsPath, opening.levels);
    }
};

// The on-call form with what its tests read of the requests it builds.
class ExposedWithinCall : public booking_personal::WithinCallViewController {
  public:
    static std::shared_ptr<ExposedWithinCall> create() { return make<ExposedWithinCall>(); }
    using WithinCallViewController::levelParameters;
    using WithinCallViewController::openOrderParameters;
    using WithinCallViewController::orderDictionary;

  protected:
    ExposedWithinCall() = default;
};

// A personal order form opened from a home stack as the personal home opens it.
template <class Form>
class PersonalFormTest : public booking_test::OrderFormFixture<Form, PersonalEdition> {
  protected:
    void open(const char* levels = kShanghaiLevels, const char* city = "上海市") {
        this->openForm({levels, city});
    }

    // The place picker's answer, as a person's pick hands it back.
    void pick(bool pickUp, const std::string& place, const std::string& lat, const std::string& lng,
              const std::string& city = "上海市") {
        this->form->reloadCityName_andLat_andLog_city_andIsmark(place, lat, lng, city, pickUp);
        this->driver().settle();
    }

    void chooseDestination(const std::string& place = "东方明珠",
                           const std::string& lat = "31.239663",
                           const std::string& lng = "121.499809") {
        pick(false, place, lat, lng);
    }

    // A destination whose route and estimate are answered: the form is ready to go on.
    void estimateRoute(int metres = 5200, long seconds = 900) {
        this->nextRoute(metres, seconds);
        chooseDestination();
        this->harness.answer(kEstimatePath, kEstimate);
        this->deliverRoutes();
        this->deliver();
    }

    // "提交" with the open-order check answered as given, and the post when one is given.
    void submitWith(const char* openOrder, const char* post = nullptr) {
        this->harness.answer(kOpenOrderPath, openOrder);
        if (post) {
            this->harness.answer(kPostPath, post);
        }
        this->form->nextClick();
        // The check's answer, then the post's, which goes out only once the check answered.
        this->deliver();
        this->deliver();
    }

    // The dispatch screen on top of the home stack; none while another screen is there.
    std::shared_ptr<orders::UseCarReasonPersonController> dispatchScreen() {
        return std::dynamic_pointer_cast<orders::UseCarReasonPersonController>(
            this->home->topViewController());
    }

    void swipeTo(int page) {
        auto& pager = *this->form->levelPager();
        pager.setContentOffset({pager.frame().width() * page, 0});
        pager.scrollViewDidEndDecelerating(pager);
        this->driver().settle();
    }

    // The paths of every request sent, in order, from the `first`-th on.
    std::vector<std::string> pathsSent(std::size_t first = 0) {
        std::vector<std::string> paths;
        const auto& requests = this->harness.transport().requests();
        for (std::size_t index = first; index < requests.size(); ++index) {
            paths.push_back(requests[index].path);
        }
        return paths;
    }
};

}  // namespace booking_personal_test
