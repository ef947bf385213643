#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "booking_enterprise/RootViewController.h"
#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"
#include "models/User.h"
#include "src/home/MapHomeFixture.h"

namespace enterprise_test {

// On-call, reservation and airport, as a business without own fleet lists them.
inline constexpr const char* kThreeTypes =
    R"([{"Text":"随叫随到","Value":"1"},{"Text":"预约用车","Value":"2"},)"
    R"({"Text":"接送机","Value":"4"}])";

// The enterprise home as the login leaves it, for a logged-in user of business "1".
class RootViewControllerTest
    : public home_test::MapHomeFixture<booking_enterprise::RootViewController> {
  protected:
    static constexpr const char* kVehiclesPath = "Driver/GetCurrentList";
    static constexpr const char* kTypesPath = "Order/GetEnabledOrderTypeList";

    void SetUp() override {
        MapHomeFixture::SetUp();
        auto user = std::make_shared<models::User>();
        user->C_ID = 1;
        user->B_ID = "1";
        harness.delegate()->user = user;
        foundation::UserDefaults::standard().setText("LR_ID", "41");
    }

    void answerTypes(const std::string& json) { harness.answer(kTypesPath, json); }
    void answerVehicles(const std::string& json) { harness.answer(kVehiclesPath, json); }
    void failNext(const std::string& path) {
        harness.transport().enqueue(
            path, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    }
};

}  // namespace enterprise_test
