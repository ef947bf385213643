#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "service/CarService.h"

namespace servicetest {

// One answer of the service as a client sees it.
struct Answer {
    int status = 0;
    std::string contentType;
    std::string body;
    // The body parsed as JSON; discarded (is_discarded()) when it is not JSON.
    nlohmann::json json;
};

// Starts the service with the shipped demo data on free ports of 127.0.0.1, with the fixed SMS
// code kSmsCode, and talks to it with plain HTTP clients.
class ServiceFixture : public ::testing::Test {
  protected:
    static constexpr int kSmsCode = 246810;

    // Demo accounts of demo-data.json.
    static constexpr const char* kCustomerPhone = "13800000001";
    static constexpr const char* kCustomerWithoutDepartmentPhone = "13800000002";
    static constexpr const char* kCustomerWithoutDepartmentPassword = "654321";
    // Every login of this account is reported as taken over by another device.
    static constexpr const char* kCustomerTakenOverElsewherePhone = "13800000003";
    static constexpr const char* kPersonalPhone = "13900000001";
    static constexpr const char* kDemoPassword = "123456";
    static constexpr long long kCustomerId = 1;
    static constexpr long long kPersonalUserId = 1;

    void SetUp() override { startService(kSmsCode); }

    // Replaces the running service by one with that SMS code setting.
    void startService(std::optional<int> smsCode);
    // Replaces the running service by one with that configuration; its ports are always free ones.
    // `changeData`, when given, changes the demo data first.
    void startService(service::CarService::Config config,
                      const std::function<void(nlohmann::json&)>& changeData = {});

    Answer get(const std::string& path, const httplib::Params& params = {});
    Answer post(const std::string& path, const httplib::Params& params = {});
    Answer getWeb(const std::string& pathAndQuery);

    // The login answer of a demo account, with the password digested as the app sends it.
    nlohmann::json loginEnterprise(const std::string& phone, const std::string& password);
    nlohmann::json loginPersonal(const std::string& phone, const std::string& password);
    // The login-record id of a successful login.
    long long enterpriseRecord(const std::string& phone = kCustomerPhone,
                               const std::string& password = kDemoPassword);
    long long personalRecord(const std::string& phone = kPersonalPhone,
                             const std::string& password = kDemoPassword);
    // "Code" inside "operateResult" of the session check.
    int sessionCode(long long recordId);

    // `params` with the keys of `changes` replaced; a change to "<absent>" removes its key.
    static httplib::Params replaced(httplib::Params params, const httplib::Params& changes);
    static std::string md5(const std::string& text);
    static Answer answerOf(const httplib::Result& result);

    std::unique_ptr<service::CarService> service_;
    std::unique_ptr<httplib::Client> api_;
    std::unique_ptr<httplib::Client> web_;
};

}  // namespace servicetest
