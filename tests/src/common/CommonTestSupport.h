#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Date.h"
#include "foundation/RunLoop.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace common_test {

// A fresh application with a key window of the phone's size, on the virtual clock.
class KeyWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        foundation::RunLoop::main().reset();
        foundation::RunLoop::main().useVirtualClock();
        ui::Application::shared().reset();
        window = ui::Window::create(ui::Application::shared().mainScreenBounds());
        window->makeKeyAndVisible();
    }

    void TearDown() override {
        ui::Application::shared().reset();
        foundation::RunLoop::main().reset();
        foundation::Date::resetNowForTesting();
    }

    // Taps the middle of `view` through the window, as a finger would.
    void tapOn(const ui::View& view) { window->tap(view.frameInWindow().center()); }

    std::shared_ptr<ui::Window> window;
};

// Points the application's data directory (ONDREL_HOME) at a new empty folder while it lives,
// with the standard user defaults read from there.
class TemporaryHome {
  public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};

}  // namespace common_test
