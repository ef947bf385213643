#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/RunLoop.h"
#include "ui/Application.h"
#include "ui/TouchHold.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace uitest_support {

using EventLog = std::vector<std::string>;

// A screen that writes its life-cycle callbacks into a shared log as "name.event", so a test can
// check the order in which several screens hear them.
class RecordingViewController : public ui::ViewController {
  public:
    static std::shared_ptr<RecordingViewController> create(std::string name,
                                                           std::shared_ptr<EventLog> log) {
        return make<RecordingViewController>(std::move(name), std::move(log));
    }

    const std::string& name() const { return name_; }
    int loadCount() const { return loads_; }

  protected:
    RecordingViewController(std::string name, std::shared_ptr<EventLog> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    void viewDidLoad() override {
        ++loads_;
        record("load");
    }
    void viewWillAppear(bool) override { record("willAppear"); }
    void viewDidAppear(bool) override { record("didAppear"); }
    void viewWillDisappear(bool) override { record("willDisappear"); }
    void viewDidDisappear(bool) override { record("didDisappear"); }

  private:
    void record(const std::string& event) { log_->push_back(name_ + "." + event); }

    std::string name_;
    std::shared_ptr<EventLog> log_;
    int loads_ = 0;
};

// A key window of the default phone size on a virtual clock, with a fresh application, and a
// log that recording screens share.
class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        foundation::RunLoop::main().reset();
        foundation::RunLoop::main().useVirtualClock();
        ui::Application::shared().reset();
        window_ = ui::Window::create(ui::Application::shared().mainScreenBounds());
        window_->makeKeyAndVisible();
    }

    void TearDown() override {
        ui::Application::shared().reset();
        foundation::RunLoop::main().reset();
    }

    std::shared_ptr<RecordingViewController> screen(const std::string& name) {
        return RecordingViewController::create(name, log_);
    }

    // The events logged since the last call.
    EventLog takeLog() {
        EventLog events = std::move(*log_);
        log_->clear();
        return events;
    }

    // Lets a screen's slide pass on the run loop's clock; the window takes taps again after it.
    static void waitForTransition() {
        foundation::RunLoop::main().advance(ui::TouchHold::kTransitionSeconds);
    }

    // Taps the middle of `view` through the window, as a finger would.
    void tapOn(const ui::View& view) { window_->tap(view.frameInWindow().center()); }

    std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>();
    std::shared_ptr<ui::Window> window_;
};

}  // namespace uitest_support
