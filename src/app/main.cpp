#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "app/AppDelegate.h"
#include "render/Renderer.h"
#include "shell/Shell.h"
#include "shell/ShellOptions.h"
#include "ui/Application.h"

namespace {

void printUsage() {
    std::puts("usage: ondrel [--size WIDTHxHEIGHT]");
}

}  // namespace

// Opens the phone-sized window and runs the application in it until the window is closed.
int main(int argc, char** argv) {
    shell::ShellOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--size" && i + 1 < argc) {
            auto size = shell::ShellOptions::parseScreenSize(argv[++i]);
            if (!size) {
                std::fprintf(stderr, "ondrel: unknown screen size %s\n", argv[i]);
                return 2;
            }
            options.screenSize = *size;
        } else {
            printUsage();
            return argument == "--help" ? 0 : 2;
        }
    }
    render::Renderer::installPlatformServices();
    std::string error;
    auto window = shell::Shell::open(options, error);
    if (!window) {
        std::fprintf(stderr, "ondrel: cannot open a window (%s)\n", error.c_str());
        return 1;
    }
    ui::Application::shared().launch(std::make_shared<app::AppDelegate>());
    return window->run();
}
