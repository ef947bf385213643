/*
 * Runs a parsed Flow against a headless instance of the application through a uitest::AppDriver,
 * one step at a time. run() hands each step to runStep(), which creates the driver on launchApp
 * and otherwise maps the step's kind to driver calls. driver_ is the state all steps share, so no
 * other step can run before a launch. Element steps go through waitUntil, which retries them until
 * the wait runs out. The first failing step ends the run, and reportFailure() writes what the
 * screen showed at that moment to the report stream.
 */
#include "flows/FlowRunner.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "foundation/Paths.h"
#include "foundation/UserDefaults.h"
#include "render/Renderer.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace flows {

namespace {

using Kind = FlowStep::Kind;

// Forgets what the application keeps between runs: its user defaults and documents.
void clearApplicationState() {
    // Errors are ignored, so a first run with no defaults file or documents folder yet clears
    // without failing.
    std::error_code ignored;
    std::filesystem::remove(foundation::UserDefaults::standard().file(), ignored);
    std::filesystem::remove_all(foundation::Paths::documentsDirectory(), ignored);
    // Resets the shared defaults object as well as removing its file on disk.
    foundation::UserDefaults::resetStandardForTesting();
}

}  // namespace

FlowRunner::FlowRunner(AppFactory makeApp, Options options, std::ostream& report)
    : makeApp_(std::move(makeApp)), options_(std::move(options)), report_(report) {}

bool FlowRunner::run(const Flow& flow) {
    // Steps are numbered from 1 in the report, beside the flow line they came from, so the third
    // step reads "Step 3".
    for (std::size_t i = 0; i < flow.steps.size(); ++i) {
        const auto& step = flow.steps[i];
        if (!runStep(step)) {
            reportFailure(step, i + 1);
            return false;
        }
    }
    return true;
}

bool FlowRunner::runStep(const FlowStep& step) {
    // launchApp is handled before the driver check because it is the step that creates the driver.
    if (step.kind == Kind::LaunchApp) {
        return launch(step.clearState);
    }
    if (!driver_) {
        report_ << "The flow must launch the application before its step at line " << step.line
                << ".\n";
        return false;
    }
    switch (step.kind) {
        case Kind::TapOn:
            return tapOn(step.selector);
        case Kind::TapOnPoint:
            return driver_->tapAt(pointOnScreen(step.start));
        case Kind::DoubleTapOn:
            // Element steps retry through waitUntil until they succeed or waitSeconds pass, giving
            // time to a control that appears only after a server answer. Point taps, typing and
            // key presses are tried once.
            return driver_->waitUntil([&] { return driver_->doubleTap(step.selector); },
                                      options_.waitSeconds);
        case Kind::DoubleTapOnPoint:
            return driver_->doubleTapAt(pointOnScreen(step.start));
        case Kind::InputText:
            return driver_->typeText(step.text);
        case Kind::EraseText:
            return driver_->eraseText(step.count);
        case Kind::PressKey:
            return driver_->pressKey(step.key);
        case Kind::HideKeyboard:
            return driver_->hideKeyboard();
        case Kind::Swipe:
            return swipe(step);
        case Kind::ScrollUntilVisible:
            // The parser sets a direction for every scroll and wheel turn, Down unless the flow
            // gives one, so the optional holds a value here.
            return driver_->scrollUntilVisible(step.selector, *step.direction,
                                               step.timeout.value_or(options_.waitSeconds));
        case Kind::MouseWheel:
            return driver_->waitUntil(
                [&] { return driver_->turnWheel(step.selector, *step.direction, step.notches); },
                options_.waitSeconds);
        case Kind::SetLocation:
            // setLocation, setClipboard and waitForAnimationToEnd answer true in every case.
            driver_->setLocation(step.location);
            return true;
        case Kind::AssertVisible:
            return waitForVisibility(step.selector, true);
        case Kind::AssertNotVisible:
            // assertNotVisible waits for the element to go away, so a spinner that vanishes within
            // the wait passes.
            return waitForVisibility(step.selector, false);
        case Kind::Back:
            return driver_->waitUntil([&] { return driver_->back(); }, options_.waitSeconds);
        case Kind::TakeScreenshot:
            return takeScreenshot(step.text);
        case Kind::WaitForAnimationToEnd:
            // As the UI-test tools do, a screen that keeps changing only ends the wait.
            driver_->waitForAnimationToEnd(step.timeout.value_or(options_.waitSeconds));
            return true;
        case Kind::SetClipboard:
            driver_->setClipboard(step.text);
            return true;
        case Kind::PasteText:
            return driver_->pasteText();
        case Kind::LaunchApp:
            break;
    }
    return false;
}

bool FlowRunner::launch(bool clearState) {
    // A new launch starts from a clean platform, as a new process would.
    driver_.reset();
    // State is removed after the old driver is gone and before makeApp_ builds the new
    // application, so that application starts without the stored defaults and documents.
    if (clearState) {
        clearApplicationState();
    }
    driver_ = std::make_unique<uitest::AppDriver>(options_.screenSize);
    driver_->useRealClock();
    return driver_->launch(makeApp_());
}

bool FlowRunner::tapOn(const uitest::Selector& selector) {
    return driver_->waitUntil([&] { return driver_->tap(selector); }, options_.waitSeconds);
}

ui::Point FlowRunner::pointOnScreen(const ScreenPoint& point) const {
    // Shares go through the driver's screenPoint, which works from the driver's screen; points are
    // passed on as written.
    return point.percent ? driver_->screenPoint(point.x, point.y) : ui::Point{point.x, point.y};
}

bool FlowRunner::swipe(const FlowStep& step) {
    // Mirrors the shapes the parser accepts. With no direction, it swipes from start to end. A
    // direction alone swipes the screen once without waiting. A direction with an element waits
    // until that element can be swiped.
    if (!step.direction) {
        return driver_->swipe(pointOnScreen(step.start), pointOnScreen(step.end));
    }
    if (!step.hasSelector) {
        return driver_->swipe(*step.direction);
    }
    return driver_->waitUntil([&] { return driver_->swipe(step.selector, *step.direction); },
                              options_.waitSeconds);
}

bool FlowRunner::waitForVisibility(const uitest::Selector& selector, bool visible) {
    return driver_->waitUntil([&] { return driver_->isVisible(selector) == visible; },
                              options_.waitSeconds);
}

bool FlowRunner::takeScreenshot(const std::string& name) {
    // Settling first lets the screen catch up with what the last step started before it is
    // pictured.
    driver_->settle();
    return writeScreenshot(name);
}

bool FlowRunner::writeScreenshot(const std::string& name) {
    std::error_code ignored;
    // A directory that cannot be made shows up as a failed render below, which is reported with
    // its path.
    std::filesystem::create_directories(options_.screenshotDirectory, ignored);
    // For example, "home" is written as home.png in the screenshot directory, replacing any file
    // of that name.
    auto path = std::filesystem::path(options_.screenshotDirectory) / (name + ".png");
    bool written = render::Renderer().renderToPNG(driver_->window(), path.string());
    if (!written) {
        report_ << "Cannot write " << path.string() << ".\n";
    }
    return written;
}

void FlowRunner::reportFailure(const FlowStep& step, std::size_t number) {
    report_ << "Step " << number << " (line " << step.line << ") failed: " << step.describe()
            << "\n";
    // A step that failed before any launch has no application to describe, so only the step is
    // reported.
    if (!driver_) {
        return;
    }
    // The texts, the hierarchy and the screenshot describe one moment: the application takes in
    // what has arrived (an answer and the alert or screen it brings), and nothing of it runs
    // again until all three are taken. Settling only for the screenshot would picture a later
    // screen than the one the texts describe.
    driver_->settle();
    // With no key window there are no texts to list and nothing to picture.
    if (!ui::Application::shared().keyWindow()) {
        return;
    }
    report_ << "Visible texts:\n";
    for (const auto& text : driver_->visibleTexts()) {
        report_ << "  " << text << "\n";
    }
    report_ << "View hierarchy:\n" << driver_->hierarchy();
    // Saved under the fixed name "failure", so each failed run replaces the previous failure.png
    // in the same directory.
    if (writeScreenshot("failure")) {
        report_ << "Screenshot: "
                << (std::filesystem::path(options_.screenshotDirectory) / "failure.png").string()
                << "\n";
    }
}

}  // namespace flows
