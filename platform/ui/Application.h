#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/RecentRecord.h"
#include "ui/ApplicationDelegate.h"
#include "ui/Geometry.h"

namespace ui {

class Window;

// The process-wide application object: it holds the delegate and the key window, knows the
// main screen's size and the application's version, and records the latest URLs the application
// asked the system to open. Main thread only.
class Application {
  public:
    static Application& shared();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Keeps the delegate, tells it that launching has finished and that the application is
    // active; answers what didFinishLaunching answered.
    bool launch(std::shared_ptr<ApplicationDelegate> delegate);
    const std::shared_ptr<ApplicationDelegate>& delegate() const { return delegate_; }

    // Process events, as the shell reports them; each is passed to the delegate.
    void enterBackground();
    void enterForeground();
    // The application ends: the delegate hears of it, then the application lets go of its
    // windows, its delegate and the main run loop's pending work, while all else still stands.
    void terminate();
    // Another application reopens this one with `url`.
    bool handleOpenURL(const std::string& url, const std::string& sourceApplication);

    // The window that receives touches and shows alerts; a window becomes key through
    // Window::makeKeyAndVisible.
    const std::shared_ptr<Window>& keyWindow() const { return keyWindow_; }
    void setKeyWindow(std::shared_ptr<Window> window);

    // The phone's screen in points (320 x 568 unless set for another phone).
    Rect mainScreenBounds() const { return {{0, 0}, screenSize_}; }
    void setMainScreenSize(Size size);

    // The version text the application reports to the service.
    const std::string& shortVersionString() const { return shortVersion_; }
    void setShortVersionString(std::string version) { shortVersion_ = std::move(version); }

    // Asks the system to open `url` (a web page, a telephone call, a settings page). Nothing
    // here can open them, so the URL is recorded for tests and the request is granted.
    bool openURL(const std::string& url);
    // The latest URLs asked for, oldest first (the record keeps a few, however long the run).
    const std::vector<std::string>& openedURLs() const { return openedURLs_.entries(); }

    // Back to the state of a fresh process: no delegate, no window, nothing recorded, default
    // screen and version (between tests).
    void reset();

  private:
    Application();

    std::shared_ptr<ApplicationDelegate> delegate_;
    std::shared_ptr<Window> keyWindow_;
    Size screenSize_;
    std::string shortVersion_;
    foundation::RecentRecord<std::string> openedURLs_;
};

}  // namespace ui
