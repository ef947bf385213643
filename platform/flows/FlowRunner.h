#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "flows/Flow.h"
#include "testing/AppDriver.h"
#include "ui/ApplicationDelegate.h"

namespace flows {

// Drives the application through a flow, headless, on the real clock (so that answers of a real
// server arrive while steps wait). Taps and assertions wait up to seven seconds for what they
// need. On a failed step it reports the step, the visible texts and the view hierarchy, and
// writes a screenshot, all three of one settled moment.
class FlowRunner {
  public:
    using AppFactory = std::function<std::shared_ptr<ui::ApplicationDelegate>()>;

    struct Options {
        ui::Size screenSize{320, 568};
        std::string screenshotDirectory = ".";
        double waitSeconds = 7.0;
    };

    FlowRunner(AppFactory makeApp, Options options, std::ostream& report);

    // Runs every step in order; answers whether all of them passed.
    bool run(const Flow& flow);

  private:
    bool runStep(const FlowStep& step);
    bool launch(bool clearState);
    bool tapOn(const uitest::Selector& selector);
    bool swipe(const FlowStep& step);
    ui::Point pointOnScreen(const ScreenPoint& point) const;
    bool waitForVisibility(const uitest::Selector& selector, bool visible);
    // Lets the application settle, then writes what its window shows.
    bool takeScreenshot(const std::string& name);
    // Writes what the window shows now, running nothing of the application first.
    bool writeScreenshot(const std::string& name);
    void reportFailure(const FlowStep& step, std::size_t number);

    AppFactory makeApp_;
    Options options_;
    std::ostream& report_;
    std::unique_ptr<uitest::AppDriver> driver_;
};

}  // namespace flows
