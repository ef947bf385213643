#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "service/ApiRouter.h"
#include "service/LoopbackListener.h"
#include "service/MapPackages.h"
#include "service/OrderProgress.h"
#include "service/RequestLog.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"
#include "service/WebPages.h"

namespace service {

// The local stand-in of the car service: the JSON API (port 8094 by default) and the web pages
// (port 8093), both on 127.0.0.1 only, over demo data kept in memory for the life of the object.
class CarService {
  public:
    static constexpr int kDefaultApiPort = 8094;
    static constexpr int kDefaultWebPort = 8093;

    struct Config {
        // 0 lets the system pick a free port (for tests); `apiPort()` tells which.
        int apiPort = kDefaultApiPort;
        int webPort = kDefaultWebPort;
        // Every SMS code, when set; otherwise random six-digit codes.
        std::optional<int> smsCode;
        // The city map files offered as offline map packages (none when empty), and how fast a
        // package is sent in bytes per second (0: as fast as possible, for tests).
        std::filesystem::path mapDataDirectory;
        long mapPackageBytesPerSecond = 262144;
        // How long the dispatch wait takes to answer; at once by default, for tests.
        std::chrono::milliseconds dispatchDelay{0};
        // Seconds that a posted order spends in each state before it moves on by itself; 0 (the
        // default, for tests) leaves orders where requests and test hooks put them.
        long long orderStepSeconds = 0;
        // API paths refused with HTTP 503 the given number of times before they answer, as a
        // service that is briefly away (none by default).
        std::map<std::string, int> refusedPaths;
    };

    // `demoData` is a prepared document (DemoData::load).
    CarService(nlohmann::json demoData, Config config);
    ~CarService();
    CarService(const CarService&) = delete;
    CarService& operator=(const CarService&) = delete;

    // Binds both ports and serves; throws std::runtime_error when a port cannot be bound.
    void start();
    // Stops serving; requests under way are answered first.
    void stop();

    int apiPort() const { return apiPort_; }
    int webPort() const { return webPort_; }
    // Every request the service received, as "GET /_log" answers it; "POST /_log/clear" or
    // an in-process host clears it.
    RequestLog& requestLog() { return log_; }

  private:
    Config config_;
    ServiceState state_;
    RequestLog log_;
    httplib::Server apiServer_;
    httplib::Server webServer_;
    ApiRouter router_;
    MapPackages mapPackages_;
    WebPages webPages_;
    std::vector<std::unique_ptr<RouteGroup>> routeGroups_;
    OrderProgress orderProgress_;
    LoopbackListener apiListener_;
    LoopbackListener webListener_;
    int apiPort_ = 0;
    int webPort_ = 0;
};

}  // namespace service
