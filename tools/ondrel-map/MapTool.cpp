/*
 * Reads the map tool's command line and runs one command on the map data, answering the exit
 * status. run parses the arguments into Options and handles pinyin before the atlas is loaded. It
 * then loads the atlas once and hands it to routing, search, reverse geocoding, rendering or the
 * check, which write through ToolOutput or their own class. A command that does not match, or has
 * the wrong number of words, prints the usage and gives 2.
 */
#include "MapTool.h"

#include <chrono>
#include <filesystem>

#include "MapCheck.h"
#include "MapRender.h"
#include "PinyinTable.h"
#include "ToolOutput.h"
#include "map/DeviceLocation.h"
#include "map/MapData.h"
#include "map/MapEngine.h"

namespace maptool {

namespace {

constexpr const char* kUsage =
    "usage: ondrel-map [--data FOLDER] [--json] COMMAND\n"
    "  route FROM TO [--repeat N]   FROM and TO: \"lat,lon\" or a place name\n"
    "  search CITY KEYWORD          CITY \"-\" for every city\n"
    "  geocode POINT                \"lat,lon\"\n"
    "  check [--demo-data FILE]     every file, network and service place\n"
    "  render --center LAT,LON --zoom Z --size WxH --out FILE.png\n"
    "  pinyin                       store the reading of every name in the city files\n";

}  // namespace

MapTool::MapTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

bool MapTool::parse(const std::vector<std::string>& arguments, Options& options) {
    // The demo data path starts as the build-time ONDREL_DEMO_DATA and is replaced by --demo-data.
    options.demoData = ONDREL_DEMO_DATA;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that needs a value but comes last fails hasValue and falls through to the
        // unknown-option branch.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--data" && hasValue) {
            // --data takes effect at once on the shared map data, before run loads the atlas.
            mapkit::MapData::setDirectory(arguments[++i]);
        } else if (argument == "--demo-data" && hasValue) {
            options.demoData = arguments[++i];
        } else if (argument == "--repeat" && hasValue) {
            // atoi gives 0 for a text that is no number, so "--repeat abc" is refused the same way
            // as 0.
            options.repeat = std::atoi(arguments[++i].c_str());
            if (options.repeat < 1) {
                err_ << "--repeat needs a positive count\n";
                return false;
            }
        } else if ((argument == "--center" || argument == "--zoom" || argument == "--size" ||
                    argument == "--out") &&
                   hasValue) {
            // Render options are stored under their flag and only MapRender checks them; when a
            // flag is repeated, its last value is kept.
            options.renderOptions[argument] = arguments[++i];
        } else if (argument.starts_with("--")) {
            err_ << "unknown option " << argument << "\n";
            return false;
        } else {
            // Anything else is a word: the command first, then its arguments, in order.
            options.words.push_back(argument);
        }
    }
    // Parsing fails when there is no command word.
    return !options.words.empty();
}

int MapTool::usage() {
    err_ << kUsage;
    return 2;
}

int MapTool::run(const std::vector<std::string>& arguments) {
    Options options;
    if (!parse(arguments, options)) {
        return usage();
    }
    const std::string& command = options.words.front();
    // pinyin works on the city files themselves, so it runs before the atlas is loaded.
    if (command == "pinyin" && options.words.size() == 1) {
        return writePinyin();
    }
    // Every command below uses this atlas, and each also needs its exact word count, else the
    // usage is shown.
    atlas_ = mapkit::MapData::current();
    if (command == "route" && options.words.size() == 3) {
        return route(options);
    }
    if (command == "search" && options.words.size() == 3) {
        return search(options);
    }
    if (command == "geocode" && options.words.size() == 2) {
        return geocode(options);
    }
    if (command == "render" && options.words.size() == 1) {
        return MapRender(err_).run(options.renderOptions);
    }
    if (command == "check" && options.words.size() == 1) {
        return MapCheck(*atlas_, mapkit::MapData::loadErrors(), options.demoData)
            .report(out_, options.json);
    }
    return usage();
}

std::optional<mapkit::Coordinate> MapTool::pointOf(const std::string& text) const {
    mapkit::Coordinate point;
    // A "lat,lon" text is taken as a point; anything else is searched as a place name near the
    // device location, and only the first result is used.
    if (mapkit::DeviceLocation::parse(text.c_str(), point)) {
        return point;
    }
    mapkit::CitySearchOption option;
    option.keyword = text;
    option.pageCapacity = 1;
    auto found =
        mapkit::MapEngine::searchPlaces(*atlas_, option, mapkit::DeviceLocation::current());
    if (found.result.places.empty()) {
        return std::nullopt;
    }
    return found.result.places.front().location;
}

int MapTool::route(const Options& options) {
    const auto from = pointOf(options.words[1]);
    const auto to = pointOf(options.words[2]);
    if (!from || !to) {
        // The message names the first argument that found nothing; when both fail, that is FROM.
        err_ << "no place named " << (from ? options.words[2] : options.words[1]) << "\n";
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    mapkit::MapEngine::Answer<mapkit::DrivingRouteResult> answer;
    // Routing is repeated for timing and only the last answer is kept. The printed time is the
    // average per run in microseconds: 3000 µs over 3 repeats gives 1000.
    for (int i = 0; i < options.repeat; ++i) {
        answer = mapkit::MapEngine::route(*atlas_, {*from, *to});
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - started;
    ToolOutput(out_, options.json)
        .route(answer.result, answer.error, spent.count() / options.repeat, options.repeat);
    return answer.error == mapkit::SearchError::None ? 0 : 1;
}

int MapTool::search(const Options& options) {
    mapkit::CitySearchOption option;
    option.keyword = options.words[2];
    option.pageCapacity = 20;
    // "-" leaves the city unset, so every city is searched.
    if (options.words[1] != "-") {
        option.city = options.words[1];
    }
    auto answer =
        mapkit::MapEngine::searchPlaces(*atlas_, option, mapkit::DeviceLocation::current());
    ToolOutput(out_, options.json).places(answer.result, answer.error);
    return answer.error == mapkit::SearchError::None ? 0 : 1;
}

int MapTool::geocode(const Options& options) {
    mapkit::Coordinate point;
    if (!mapkit::DeviceLocation::parse(options.words[1].c_str(), point)) {
        err_ << "a point is written \"lat,lon\"\n";
        return 2;
    }
    auto answer = mapkit::MapEngine::reverseGeocode(*atlas_, point);
    ToolOutput(out_, options.json).address(answer.result, answer.error);
    return answer.error == mapkit::SearchError::None ? 0 : 1;
}

int MapTool::writePinyin() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(mapkit::MapData::directory() / "cities", error)) {
        if (entry.path().extension() == ".geojson") {
            files.push_back(entry.path());
        }
    }
    int failures = 0;
    for (const auto& file : files) {
        const std::string problem = PinyinTable::write(file);
        (problem.empty() ? out_ : err_) << file.filename().string() << ": "
                                        << (problem.empty() ? "pinyin stored" : problem) << "\n";
        failures += problem.empty() ? 0 : 1;
    }
    // The result fails when any file failed or when no .geojson file was found.
    return failures == 0 && !files.empty() ? 0 : 1;
}

}  // namespace maptool
