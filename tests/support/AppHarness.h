#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AppDelegate.h"
#include "http/ScriptedTransport.h"
#include "map/MapScript.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"
#include "testing/AppDriver.h"

namespace testsupport {

// The application launched in-process for screen tests: its own data folder (fresh user
// defaults), the service answered from a script (`transport`, answers delivered at once through
// the main run loop), the platform stand-ins and the picture cache reset, and the test driver on
// the virtual clock, on a screen of the given size in points.
class AppHarness {
  public:
    explicit AppHarness(ui::Size screen = {320, 568});
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    // Launches the application; its login screen is then on the window.
    void launch();

    // Queues a JSON answer for the next request to `path`.
    void answer(const std::string& path, const std::string& json);
    // The parameters of the last request to `path`, in the order sent; none when none was sent.
    std::optional<http::Parameters> lastParameters(const std::string& path) const;
    // Whether the last request to `path` only reads or changes something; none when none was sent.
    std::optional<http::Effect> lastEffect(const std::string& path) const;
    std::size_t requestCount(const std::string& path) const;
    // Answers the requests a home sends as it loads and locates (no vehicles, no service types
    // of the enterprise or of the located city), for tests that pass through the home: an
    // unanswered type list keeps the busy indicator over the window.
    void answerHomeRequests();

    uitest::AppDriver& driver() { return *driver_; }
    http::ScriptedTransport& transport() { return *transport_; }
    std::shared_ptr<app::AppDelegate> delegate() const { return delegate_; }

  private:
    TemporaryDirectory home_;
    // The tests read the map searches that the screens send.
    mapkit::MapScript::Recording mapSearches_;
    ScopedEnvironmentVariable homeVariable_;
    std::shared_ptr<http::ScriptedTransport> transport_;
    std::unique_ptr<uitest::AppDriver> driver_;
    std::shared_ptr<app::AppDelegate> delegate_;
};

}  // namespace testsupport
