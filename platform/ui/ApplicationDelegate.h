#pragma once

#include <string>

namespace ui {

// The application's answers to the events of its process. Every event has a default that does
// nothing, so a delegate overrides only what it cares about.
class ApplicationDelegate {
  public:
    virtual ~ApplicationDelegate() = default;

    // Launching has finished; the delegate makes its window and first screen here.
    virtual bool didFinishLaunching() { return true; }
    virtual void didBecomeActive() {}
    virtual void willResignActive() {}
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
    virtual void willTerminate() {}
    // Another application reopens this one with `url`; answers whether the URL was handled.
    virtual bool openURL(const std::string& /*url*/, const std::string& /*sourceApplication*/) {
        return false;
    }
};

}  // namespace ui
