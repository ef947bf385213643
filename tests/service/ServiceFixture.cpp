/*
 * Test fixture that runs a complete CarService in-process, built from the demo data, on ports the
 * system picks, and talks to it through two HTTP clients: one for the API port and one for the web
 * port. Every request helper turns the client result into an Answer, recording a test failure and
 * a discarded JSON value when no answer arrives. The login helpers send the MD5 digest of the
 * password, as the app does, and the record helpers take the login-record id from a successful
 * answer. startService must run before any request helper, since those helpers use api_ and web_
 * directly.
 */
#include "ServiceFixture.h"

#include "service/DemoData.h"
#include "service/LoopbackListener.h"
#include "service/Md5.h"

namespace servicetest {

void ServiceFixture::startService(std::optional<int> smsCode) {
    service::CarService::Config config;
    config.smsCode = smsCode;
    startService(config);
}

void ServiceFixture::startService(service::CarService::Config config,
                                  const std::function<void(nlohmann::json&)>& changeData) {
    // The clients and the old service are all dropped before the new service is created, so two
    // services never run at once; setting both ports to 0 overrides any ports in `config`, letting
    // the system choose free ones.
    api_.reset();
    web_.reset();
    service_.reset();
    config.apiPort = 0;
    config.webPort = 0;
    // The demo data is loaded anew on every start and passed to `changeData` before the service is
    // built, so edits apply from the first request and never carry over to the next start.
    nlohmann::json data = service::DemoData::load(ONDREL_SERVICE_DEMO_DATA);
    if (changeData) {
        changeData(data);
    }
    service_ = std::make_unique<service::CarService>(std::move(data), config);
    service_->start();
    // The ports are read only after start(), and the clients connect to whatever ports the service
    // reports.
    api_ = std::make_unique<httplib::Client>(service::LoopbackListener::kHost, service_->apiPort());
    web_ = std::make_unique<httplib::Client>(service::LoopbackListener::kHost, service_->webPort());
}

Answer ServiceFixture::get(const std::string& path, const httplib::Params& params) {
    // Callers write paths without the leading "/"; GET sends the params as the query string.
    return answerOf(api_->Get("/" + path, params, httplib::Headers()));
}

Answer ServiceFixture::post(const std::string& path, const httplib::Params& params) {
    // httplib sends Params as a form-encoded body, the content type the service reads parameters
    // from.
    return answerOf(api_->Post("/" + path, params));
}

Answer ServiceFixture::getWeb(const std::string& pathAndQuery) {
    return answerOf(web_->Get("/" + pathAndQuery));
}

nlohmann::json ServiceFixture::loginEnterprise(const std::string& phone,
                                               const std::string& password) {
    // The enterprise login sends TerminalType 1 and the personal login sends 3; the device fields
    // are fixed values.
    return post("Customer/LoginNew", {{"Mobile", phone},
                                      {"Password", md5(password)},
                                      {"EquipmentType", "2"},
                                      {"TerminalType", "1"},
                                      {"CurrentVersionNumber", "1.0"},
                                      {"PhoneBrand", "iphone"},
                                      {"PhoneModel", "iPhone 6"}})
        .json;
}

nlohmann::json ServiceFixture::loginPersonal(const std::string& phone,
                                             const std::string& password) {
    return post("PersonalUser/LoginNew", {{"Mobile", phone},
                                          {"Password", md5(password)},
                                          {"EquipmentType", "2"},
                                          {"TerminalType", "3"},
                                          {"CurrentVersionNumber", "1.0"},
                                          {"PhoneBrand", "iphone"},
                                          {"PhoneModel", "iPhone 6"}})
        .json;
}

long long ServiceFixture::enterpriseRecord(const std::string& phone, const std::string& password) {
    nlohmann::json answer = loginEnterprise(phone, password);
    // The dump is attached so that a refused login shows the whole answer in the failure message.
    EXPECT_EQ(answer["operateResult"]["Code"], 1) << answer.dump();
    return answer["Br_Customer"]["BR_LOGINRECORD"]["LR_ID"].get<long long>();
}

long long ServiceFixture::personalRecord(const std::string& phone, const std::string& password) {
    nlohmann::json answer = loginPersonal(phone, password);
    EXPECT_EQ(answer["PERSONALUSER"]["Code"], 1) << answer.dump();
    // The personal answer keeps the record id as "lrId" inside "PERSONALUSER", not under a nested
    // login-record object as the enterprise answer does.
    return answer["PERSONALUSER"]["lrId"].get<long long>();
}

int ServiceFixture::sessionCode(long long recordId) {
    nlohmann::json answer = get("Customer/WhetherQuit", {{"lrid", std::to_string(recordId)}}).json;
    return answer["operateResult"]["Code"].get<int>();
}

// Params is a multimap, so erase removes every value of the key before the single replacement goes
// in. For example, {a=1} with the change {a=2} gives {a=2}, and with the change {a="<absent>"}
// gives {}.
httplib::Params ServiceFixture::replaced(httplib::Params params, const httplib::Params& changes) {
    for (const auto& [key, value] : changes) {
        params.erase(key);
        if (value != "<absent>") {
            params.emplace(key, value);
        }
    }
    return params;
}

std::string ServiceFixture::md5(const std::string& text) {
    return service::Md5::hex(text);
}

Answer ServiceFixture::answerOf(const httplib::Result& result) {
    Answer answer;
    if (!result) {
        ADD_FAILURE() << "no answer: " << httplib::to_string(result.error());
        answer.json = nlohmann::json(nlohmann::json::value_t::discarded);
        return answer;
    }
    answer.status = result->status;
    answer.contentType = result->get_header_value("Content-Type");
    answer.body = result->body;
    // Parsing without exceptions gives a discarded value for a non-JSON body, so tests can still
    // check the status and body of such answers.
    answer.json = nlohmann::json::parse(result->body, nullptr, false);
    return answer;
}

}  // namespace servicetest
