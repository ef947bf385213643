#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderKeys.h"
#include "booking_enterprise/FastCarViewController.h"
#include "booking_enterprise/UseCarReasonViewController.h"
#include "models/User.h"
#include "src/booking/OrderFormFixture.h"
#include "support/AppHarness.h"

namespace booking_enterprise_test {

inline constexpr const char* kLevelsPath = "Order/GetVehcLevelList";
inline constexpr const char* kCityIdPath = "Order/GetIdByCityName";
inline constexpr const char* kEstimatePath = "Order/GetAMOUNT";
inline constexpr const char* kOpenOrderPath = "Order/GetOrderToCid";
inline constexpr const char* kPostPath = "Order/NewOrder2";

inline constexpr const char* kTwoLevels = R"([
    {"VL_ID": 1, "CT_ID": 1, "VL_NAME": "经济型", "VL_LEVEL": 1},
    {"VL_ID": 2, "CT_ID": 1, "VL_NAME": "舒适型", "VL_LEVEL": 2}])";
inline constexpr const char* kShanghai = R"({"Code": 1, "CityId": 1})";
inline constexpr const char* kEstimate = R"({"BaseFee": "12.00", "OvertimeFee": "0.50",
    "OvermileFee": "2.80", "BackFee": "1.00", "NightFee": "0.00", "BaseTime": "0.5",
    "BaseMile": "10", "O_AMOUNT": "35.60"})";
inline constexpr const char* kNoOpenOrder = R"({"Code": 1, "Message": "无未接订单"})";

// The enterprise user 张伟 of business 1 in 上海市, with or without approval.
inline std::shared_ptr<models::User> enterpriseUser(bool approval) {
    auto user = std::make_shared<models::User>();
    user->C_ID = 1;
    user->C_NAME = "张伟";
    user->C_MOBILE = "13800000001";
    user->B_ID = "1";
    user->CT_ID = "1";
    user->CT_NAME = "上海市";
    user->C_WHETHERAPPROVAL = approval ? 1 : 0;
    return user;
}

// The enterprise edition of the form fixture: the user 张伟 logs in, and the form's level list
// and city id are answered as a case gives them.
struct EnterpriseEdition {
    struct Opening {
        bool approval = false;
        const char* levels = kTwoLevels;
        const char* city = kShanghai;
        // Who logs in instead of 张伟 as `enterpriseUser` makes him.
        std::shared_ptr<models::User> user{};
    };
    static constexpr const char* kEstimatePath = booking_enterprise_test::kEstimatePath;
    static constexpr const char* kOpenOrderPath = booking_enterprise_test::kOpenOrderPath;
    static constexpr const char* kEstimate = booking_enterprise_test::kEstimate;

    static void logIn(testsupport::AppHarness& harness, const Opening& opening) {
        harness.delegate()->user = opening.user ? opening.user : enterpriseUser(opening.approval);
    }
    static void answerOpening(testsupport::AppHarness& harness, const Opening& opening) {
        harness.answer(kLevelsPath, opening.levels);
        harness.answer(kCityIdPath, opening.city);
    }
};

// An enterprise order form opened from a home stack as the enterprise home opens it, with
// requests and route searches held until the test delivers them.
template <class Form>
class FormTest : public booking_test::OrderFormFixture<Form, EnterpriseEdition> {
  protected:
    // Opens the form; its level list and city id are answered as given.
    void open(bool approval = false, const char* levels = kTwoLevels,
              const char* city = kShanghai) {
        this->openForm({approval, levels, city});
    }

    // The estimate request of `estimateRoute`'s default trip as the on-call and one-hour forms
    // send it: the level, the duration, the user's city and company, the distance, the booked
    // time, the device's position, the destination, then `serviceType`.
    http::Parameters onCallShapedEstimate(const std::string& serviceType) const {
        return {{"VL_ID", "1"},
                {"C_ID", "900"},
                {"CT_ID", "1"},
                {"B_ID", "1"},
                {"D_ID", "5200"},
                {"O_BOOKEDTIME", this->form->rows()->timeLabel()->text()},
                {"O_BOOKINGLAT", "31.230000"},
                {"O_BOOKINGLONG", "121.473000"},
                {"O_ORDERLAT", "31.239663"},
                {"O_ORDERLONG", "121.499809"},
                {"O_SERVICETYPE", serviceType}};
    }
};

class OrderFormTest : public FormTest<booking_enterprise::FastCarViewController> {};

}  // namespace booking_enterprise_test
