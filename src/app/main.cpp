#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppDelegate.h"
#include "flows/FlowParser.h"
#include "flows/FlowRunner.h"
#include "foundation/FolderLock.h"
#include "foundation/Paths.h"
#include "render/Renderer.h"
#include "shell/DisplayScale.h"
#include "shell/MessageBox.h"
#include "shell/Shell.h"
#include "shell/ShellOptions.h"
#include "ui/Application.h"

namespace {

constexpr const char* kUsage =
    "usage: ondrel [--size WIDTHxHEIGHT] [--scale PIXELS-PER-POINT]\n"
    "       ondrel --flow FILE.yaml [--screenshots DIR] [--size WIDTHxHEIGHT]\n"
    "The first form opens the phone-sized window; the second drives the application through a\n"
    "flow file headless and exits non-zero when a step fails. The window follows the display's\n"
    "density unless --scale (or ONDREL_SCALE) sets it, from 1 to 4.\n";

struct Arguments {
    ui::Size screenSize{320, 568};
    std::optional<std::string> flow;
    std::string screenshots = ".";
    std::optional<double> windowScale;
};

// The scale asked for in the environment, when the command line asks for none. A wrong one is
// said and left aside: the window then follows the display.
std::optional<double> scaleFromEnvironment() {
    const char* text = std::getenv("ONDREL_SCALE");
    if (!text || *text == '\0') {
        return std::nullopt;
    }
    auto scale = shell::DisplayScale::parse(text);
    if (!scale) {
        std::cerr << "ondrel: ONDREL_SCALE=" << text
                  << " is no scale from 1 to 4; the window follows the display.\n";
    }
    return scale;
}

std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        bool hasValue = i + 1 < argc;
        if (option == "--size" && hasValue) {
            auto size = shell::ShellOptions::parseScreenSize(argv[++i]);
            if (!size) {
                std::cerr << "ondrel: unknown screen size " << argv[i] << "\n";
                return std::nullopt;
            }
            arguments.screenSize = *size;
        } else if (option == "--scale" && hasValue) {
            arguments.windowScale = shell::DisplayScale::parse(argv[++i]);
            if (!arguments.windowScale) {
                std::cerr << "ondrel: the scale " << argv[i] << " is not a number from 1 to 4\n";
                return std::nullopt;
            }
        } else if (option == "--flow" && hasValue) {
            arguments.flow = argv[++i];
        } else if (option == "--screenshots" && hasValue) {
            arguments.screenshots = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return arguments;
}

int runFlow(const Arguments& arguments) {
    auto parsed = flows::FlowParser::parseFile(*arguments.flow);
    if (auto* failure = std::get_if<flows::FlowParser::Failure>(&parsed)) {
        std::cerr << *arguments.flow << ": " << failure->message << "\n";
        return 2;
    }
    flows::FlowRunner::Options options;
    options.screenSize = arguments.screenSize;
    options.screenshotDirectory = arguments.screenshots;
    flows::FlowRunner runner([] { return std::make_shared<app::AppDelegate>(); }, options,
                             std::cerr);
    bool passed = runner.run(std::get<flows::Flow>(parsed));
    std::cout << *arguments.flow << ": " << (passed ? "passed" : "failed") << "\n";
    return passed ? 0 : 1;
}

int runWindow(const Arguments& arguments) {
    shell::ShellOptions options;
    options.screenSize = arguments.screenSize;
    options.windowScale = arguments.windowScale ? arguments.windowScale : scaleFromEnvironment();
    std::string error;
    auto window = shell::Shell::open(options, error);
    if (!window) {
        std::cerr << "ondrel: cannot open a window (" << error << ").\n"
                  << "On a machine without a display, run a flow instead:\n"
                  << "  ondrel --flow flows/launch.yaml --screenshots out\n";
        return 1;
    }
    ui::Application::shared().launch(std::make_shared<app::AppDelegate>());
    return window->run();
}

// A second copy on the data folder of a running one would clear the temporary files that the
// first is writing: it says so, in a window of its own where it would have opened one, and ends
// before it touches anything.
int refuseSecondCopy(const Arguments& arguments, const std::filesystem::path& folder) {
    const std::string message =
        "The application already runs with this data folder:\n" + folder.string();
    std::cerr << "ondrel: " << message << "\n";
    if (!arguments.flow) {
        shell::MessageBox::showError("ondrel", message);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    auto arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::cerr << kUsage;
        return 2;
    }
    // Taken before anything reads or clears the folder, and held until the process ends.
    const std::filesystem::path folder = foundation::Paths::dataDirectory();
    foundation::FolderLock lock(folder);
    switch (lock.state()) {
        case foundation::FolderLock::State::Held:
            break;
        case foundation::FolderLock::State::HeldElsewhere:
            return refuseSecondCopy(*arguments, folder);
        case foundation::FolderLock::State::Unavailable:
            // A folder that cannot carry a lock (a file system without locks) still serves one
            // copy, as it did before there was a lock.
            std::cerr << "ondrel: " << lock.failure() << "; running without a lock on it.\n";
            break;
    }
    render::Renderer::installPlatformServices();
    return arguments->flow ? runFlow(*arguments) : runWindow(*arguments);
}
