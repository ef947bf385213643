// ondrel-service: the local stand-in of the car service, for running the app on one machine and
// for end-to-end tests. Serves until SIGINT or SIGTERM.

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include <pthread.h>

#include "service/CarService.h"
#include "service/DemoData.h"
#include "service/ServiceOptions.h"

namespace {

int serve(const service::ServiceOptions& options, const sigset_t& stopSignals) {
    service::CarService carService(service::DemoData::load(options.dataPath), options.config);
    carService.start();
    if (options.printPorts || options.config.apiPort == 0 || options.config.webPort == 0) {
        std::cout << "api-port=" << carService.apiPort() << "\n"
                  << "web-port=" << carService.webPort() << std::endl;
    }
    std::cerr << "ondrel-service: API on http://127.0.0.1:" << carService.apiPort()
              << "/, web pages on http://127.0.0.1:" << carService.webPort() << "/, data from "
              << options.dataPath << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    carService.stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    service::ServiceOptions options;
    try {
        options = service::ServiceOptions::parse(std::vector<std::string>(argv + 1, argv + argc),
                                                 ONDREL_SERVICE_DEMO_DATA);
    } catch (const std::invalid_argument& error) {
        std::cerr << "ondrel-service: " << error.what() << "\n" << service::ServiceOptions::usage();
        return 2;
    }
    if (options.config.mapDataDirectory.empty()) {
        options.config.mapDataDirectory = ONDREL_SERVICE_MAP_DATA;
    }
    if (options.help) {
        std::cout << service::ServiceOptions::usage();
        return 0;
    }
    // The stop signals are blocked before the servers' threads start, so every thread inherits
    // the mask and the signals wait for sigwait in serve().
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        return serve(options, stopSignals);
    } catch (const std::exception& error) {
        std::cerr << "ondrel-service: " << error.what() << "\n";
        return 1;
    }
}
