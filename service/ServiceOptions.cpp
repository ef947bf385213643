#include "service/ServiceOptions.h"

#include <limits>
#include <stdexcept>

#include "service/RequestParams.h"
#include "service/SmsCodes.h"

namespace service {

namespace {

constexpr long long kHighestPort = 65535;

int portOf(const std::string& option, const std::string& text) {
    auto port = RequestParams::parseInteger(text);
    if (!port || *port < 0 || *port > kHighestPort) {
        throw std::invalid_argument(option + " needs a port from 0 to 65535, not \"" + text + "\"");
    }
    return static_cast<int>(*port);
}

int smsCodeOf(const std::string& text) {
    auto code = RequestParams::parseInteger(text);
    if (!code || !SmsCodes::isValidCode(static_cast<int>(*code))) {
        throw std::invalid_argument("--sms-code needs six digits not beginning with 0, not \"" +
                                    text + "\"");
    }
    return static_cast<int>(*code);
}

long rateOf(const std::string& text) {
    auto rate = RequestParams::parseInteger(text);
    if (!rate || *rate < 0 || *rate > std::numeric_limits<long>::max()) {
        throw std::invalid_argument(
            "--map-package-rate needs bytes per second (0: no limit), not \"" + text + "\"");
    }
    return static_cast<long>(*rate);
}

}  // namespace

ServiceOptions ServiceOptions::parse(const std::vector<std::string>& arguments,
                                     const std::string& defaultDataPath) {
    ServiceOptions options;
    options.dataPath = defaultDataPath;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help") {
            options.help = true;
            continue;
        }
        if (option == "--print-ports") {
            options.printPorts = true;
            continue;
        }
        if (option != "--api-port" && option != "--web-port" && option != "--data" &&
            option != "--sms-code" && option != "--map-data" && option != "--map-package-rate") {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
        if (i + 1 == arguments.size()) {
            throw std::invalid_argument(option + " needs a value");
        }
        const std::string& value = arguments[++i];
        if (option == "--api-port") {
            options.config.apiPort = portOf(option, value);
        } else if (option == "--web-port") {
            options.config.webPort = portOf(option, value);
        } else if (option == "--data") {
            options.dataPath = value;
        } else if (option == "--map-data") {
            options.config.mapDataDirectory = value;
        } else if (option == "--map-package-rate") {
            options.config.mapPackageBytesPerSecond = rateOf(value);
        } else {
            options.config.smsCode = smsCodeOf(value);
        }
    }
    return options;
}

std::string ServiceOptions::usage() {
    return "usage: ondrel-service [--api-port N] [--web-port N] [--data FILE] [--sms-code CODE]\n"
           "                      [--map-data DIR] [--map-package-rate N] [--print-ports] "
           "[--help]\n"
           "  --api-port N    port of the JSON API on 127.0.0.1 (default 8094; 0 picks a free "
           "one)\n"
           "  --web-port N    port of the web pages on 127.0.0.1 (default 8093; 0 picks a free "
           "one)\n"
           "  --data FILE     demo data (default: demo-data.json of the service's source folder)\n"
           "  --sms-code CODE send this six-digit code for every SMS (default: random codes)\n"
           "  --map-data DIR  city map files offered as offline map packages (default: "
           "resources/map)\n"
           "  --map-package-rate N  bytes per second a package is sent at (default 262144; 0: "
           "no limit)\n"
           "  --print-ports   print api-port=N and web-port=N once serving\n";
}

}  // namespace service
