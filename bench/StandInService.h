#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "service/CarService.h"

namespace bench {

// The stand-in car service started in-process on free loopback ports, with the application
// pointed at it: a private data folder (ONDREL_HOME) and the service's address
// (ONDREL_SERVICE_URL). Stops the service and removes the folder when it goes.
//
//   bench::StandInService standIn("ondrel-home-bench");
//   uitest::AppDriver driver;
//   driver.useRealClock();
//   driver.launch(std::make_shared<app::AppDelegate>());
class StandInService {
  public:
    explicit StandInService(const std::string& homeName);
    ~StandInService();
    StandInService(const StandInService&) = delete;
    StandInService& operator=(const StandInService&) = delete;

    // The service's own record of the requests it received. It grows with every request and
    // belongs to the stand-in, not to the application, so a bench of the application's memory
    // clears it.
    void clearRequestLog() { service_->requestLog().clear(); }

  private:
    std::filesystem::path home_;
    std::unique_ptr<service::CarService> service_;
};

}  // namespace bench
