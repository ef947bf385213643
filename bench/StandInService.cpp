/*
 * The constructor empties a private folder in the temporary directory and points ONDREL_HOME at
 * it. It then starts the service on ports the system picks and sets ONDREL_SERVICE_URL to the
 * loopback API address. The destructor stops the service and deletes the folder.
 */
#include "StandInService.h"

#include <cstdlib>

#include "service/DemoData.h"

namespace bench {

StandInService::StandInService(const std::string& homeName)
    : home_(std::filesystem::temp_directory_path() / homeName) {
    // Clears anything a previous run left in the folder.
    std::filesystem::remove_all(home_);
    setenv("ONDREL_HOME", home_.c_str(), 1);
    service::CarService::Config config;
    config.apiPort = 0;
    config.webPort = 0;
    config.smsCode = 123456;
    service_ = std::make_unique<service::CarService>(
        service::DemoData::load(ONDREL_SERVICE_DEMO_DATA), config);
    service_->start();
    std::string url = "http://127.0.0.1:" + std::to_string(service_->apiPort()) + "/";
    setenv("ONDREL_SERVICE_URL", url.c_str(), 1);
}

StandInService::~StandInService() {
    service_->stop();
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(home_, ignored);
}

}  // namespace bench
