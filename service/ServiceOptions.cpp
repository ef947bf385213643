/*
 * Turns the service's command-line arguments into ServiceOptions. parse walks the list once: the
 * two flags stand alone, and every other recognised option consumes the next argument. Small
 * readers turn each value into a checked number or pair, or throw std::invalid_argument naming the
 * option and the rejected text. Defaults come from the config's own initialisers, except the data
 * path, which the caller gives, and the dispatch delay, which is set here.
 */
#include "service/ServiceOptions.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "service/RequestParams.h"
#include "service/SmsCodes.h"

namespace service {

namespace {

// The lower bound is 0, which is allowed, so portOf tests negatives and this limit separately.
constexpr long long kHighestPort = 65535;
// The demo's dispatch takes a few seconds, so that a person sees the waiting dialog.
constexpr long long kDemoDispatchSeconds = 3;
// One upper bound, an hour, shared by --dispatch-delay and --order-progress.
constexpr long long kLongestSeconds = 3600;
constexpr long long kMillisecondsPerSecond = 1000;
constexpr long long kMostRefusals = 1000;

int portOf(const std::string& option, const std::string& text) {
    auto port = RequestParams::parseInteger(text);
    if (!port || *port < 0 || *port > kHighestPort) {
        throw std::invalid_argument(option + " needs a port from 0 to 65535, not \"" + text + "\"");
    }
    return static_cast<int>(*port);
}

int smsCodeOf(const std::string& text) {
    auto code = RequestParams::parseInteger(text);
    // The same range check that SmsCodes' constructor applies, done here so that a bad code is
    // reported as a usage error naming the option.
    if (!code || !SmsCodes::isValidCode(static_cast<int>(*code))) {
        throw std::invalid_argument("--sms-code needs six digits not beginning with 0, not \"" +
                                    text + "\"");
    }
    return static_cast<int>(*code);
}

long rateOf(const std::string& text) {
    auto rate = RequestParams::parseInteger(text);
    // Bounded by long because the config field is a long; 0 stays valid and means no limit.
    if (!rate || *rate < 0 || *rate > std::numeric_limits<long>::max()) {
        throw std::invalid_argument(
            "--map-package-rate needs bytes per second (0: no limit), not \"" + text + "\"");
    }
    return static_cast<long>(*rate);
}

long long secondsOf(const std::string& option, const std::string& text) {
    auto seconds = RequestParams::parseInteger(text);
    if (!seconds || *seconds < 0 || *seconds > kLongestSeconds) {
        throw std::invalid_argument(option + " needs whole seconds from 0 to 3600, not \"" + text +
                                    "\"");
    }
    return *seconds;
}

// "PATH:COUNT": the path, and how many of its requests are refused.
std::pair<std::string, int> refusalOf(const std::string& text) {
    // rfind splits at the last colon, so "a:b:2" gives path "a:b" and count 2. With no colon, or
    // nothing readable after it, count stays empty and the text is refused; a colon at 0 would
    // leave an empty path.
    auto colon = text.rfind(':');
    auto count = colon == std::string::npos ? std::nullopt
                                            : RequestParams::parseInteger(text.substr(colon + 1));
    if (colon == 0 || !count || *count < 1 || *count > kMostRefusals) {
        throw std::invalid_argument(
            "--refuse needs PATH:COUNT, a path and a count from 1 to 1000, "
            "not \"" +
            text + "\"");
    }
    return {text.substr(0, colon), static_cast<int>(*count)};
}

}  // namespace

ServiceOptions ServiceOptions::parse(const std::vector<std::string>& arguments,
                                     const std::string& defaultDataPath) {
    ServiceOptions options;
    options.dataPath = defaultDataPath;
    // Set before the loop so that a --dispatch-delay given anywhere in the arguments overrides it.
    options.config.dispatchDelay =
        std::chrono::milliseconds(kDemoDispatchSeconds * kMillisecondsPerSecond);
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
        // Every value-taking name is checked before a value is read, so a misspelt last option
        // reports "unknown option" rather than "needs a value".
        if (option != "--api-port" && option != "--web-port" && option != "--data" &&
            option != "--sms-code" && option != "--map-data" && option != "--map-package-rate" &&
            option != "--dispatch-delay" && option != "--order-progress" && option != "--refuse") {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
        if (i + 1 == arguments.size()) {
            throw std::invalid_argument(option + " needs a value");
        }
        // ++i consumes the value, so the loop's own increment lands on the next option; a value
        // that begins with "--" is still taken as a value.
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
        } else if (option == "--dispatch-delay") {
            // For example "--dispatch-delay 5" gives 5 × 1000 = 5000 ms, while --order-progress
            // below keeps whole seconds.
            options.config.dispatchDelay =
                std::chrono::milliseconds(secondsOf(option, value) * kMillisecondsPerSecond);
        } else if (option == "--order-progress") {
            options.config.orderStepSeconds = secondsOf(option, value);
        } else if (option == "--refuse") {
            auto [path, times] = refusalOf(value);
            // Several --refuse options collect several paths; giving the same path again keeps
            // only its last count.
            options.config.refusedPaths.insert_or_assign(path, times);
        } else {
            // Only --sms-code can reach this branch after the name check above.
            options.config.smsCode = smsCodeOf(value);
        }
    }
    return options;
}

// The defaults in this text are not read by parse; they must be kept in step with the config by
// hand.
std::string ServiceOptions::usage() {
    return "usage: ondrel-service [--api-port N] [--web-port N] [--data FILE] [--sms-code CODE]\n"
           "                      [--map-data DIR] [--map-package-rate N] [--dispatch-delay S]\n"
           "                      [--order-progress S] [--refuse PATH:COUNT] [--print-ports] "
           "[--help]\n"
           "  --api-port N          port of the JSON API on 127.0.0.1 (default 8094; 0 picks a "
           "free one)\n"
           "  --web-port N          port of the web pages on 127.0.0.1 (default 8093; 0 picks a "
           "free one)\n"
           "  --data FILE           demo data (default: demo-data.json of the service's source "
           "folder)\n"
           "  --sms-code CODE       send this six-digit code for every SMS (default: random "
           "codes)\n"
           "  --map-data DIR        city map files offered as offline map packages (default: "
           "resources/map)\n"
           "  --map-package-rate N  bytes per second a package is sent at (default 262144; 0: "
           "no limit)\n"
           "  --dispatch-delay S    answer the wait for a driver after S seconds (default 3)\n"
           "  --order-progress S    move each posted order on to its next state every S "
           "seconds\n"
           "                        (default 0: orders move only by requests and test hooks)\n"
           "  --refuse PATH:COUNT   refuse the next COUNT requests of the API path PATH with HTTP "
           "503,\n"
           "                        as a service that is briefly away (may be given for several "
           "paths)\n"
           "  --print-ports         print api-port=N and web-port=N once serving\n";
}

}  // namespace service
