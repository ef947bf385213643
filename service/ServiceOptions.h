#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/CarService.h"

namespace service {

// The command line of ondrel-service.
struct ServiceOptions {
    CarService::Config config;
    std::string dataPath;
    // Print "api-port=N" and "web-port=N" once serving (always done when a port is 0).
    bool printPorts = false;
    bool help = false;

    // Parses the arguments after the program name; throws std::invalid_argument with a message
    // for the user on anything it does not understand.
    static ServiceOptions parse(const std::vector<std::string>& arguments,
                                const std::string& defaultDataPath);
    static std::string usage();
};

}  // namespace service
