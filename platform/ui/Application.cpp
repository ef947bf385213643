#include "ui/Application.h"

#include "foundation/RunLoop.h"
#include "ui/Window.h"

namespace ui {

namespace {
constexpr Size kDefaultScreenSize{320, 568};
constexpr const char* kDefaultVersion = "1.0";
}  // namespace

Application& Application::shared() {
    static Application instance;
    return instance;
}

Application::Application() : screenSize_(kDefaultScreenSize), shortVersion_(kDefaultVersion) {}

bool Application::launch(std::shared_ptr<ApplicationDelegate> delegate) {
    delegate_ = std::move(delegate);
    if (!delegate_) {
        return false;
    }
    auto keep = delegate_;  // the delegate may reset the application while it launches
    bool launched = keep->didFinishLaunching();
    keep->didBecomeActive();
    return launched;
}

void Application::enterBackground() {
    if (auto keep = delegate_) {
        keep->willResignActive();
        keep->didEnterBackground();
    }
}

void Application::enterForeground() {
    if (auto keep = delegate_) {
        keep->willEnterForeground();
        keep->didBecomeActive();
    }
}

void Application::terminate() {
    if (auto keep = delegate_) {
        keep->willTerminate();
    }
    // The application ends here. Its windows, screens and delegate go now, and so does the main
    // run loop's pending work (timers, answers on their way, requests in flight, each holding
    // its screen), while every facility of the process still stands for their destructors;
    // left to the statics' teardown at exit, they would go after facilities they still reach.
    auto oldDelegate = std::move(delegate_);
    auto oldWindow = std::move(keyWindow_);
    oldWindow.reset();
    oldDelegate.reset();
    foundation::RunLoop::main().dropPendingWork();
}

bool Application::handleOpenURL(const std::string& url, const std::string& sourceApplication) {
    auto keep = delegate_;
    return keep && keep->openURL(url, sourceApplication);
}

void Application::setKeyWindow(std::shared_ptr<Window> window) {
    keyWindow_ = std::move(window);
}

void Application::setMainScreenSize(Size size) {
    if (size.isEmpty()) {
        return;  // a screen has an area; keep the one there is
    }
    screenSize_ = size;
}

bool Application::openURL(const std::string& url) {
    openedURLs_.add(url);
    return true;
}

void Application::reset() {
    // Released after the fields are reset, so that destructors see a clean application.
    auto oldDelegate = std::move(delegate_);
    auto oldWindow = std::move(keyWindow_);
    delegate_.reset();
    keyWindow_.reset();
    screenSize_ = kDefaultScreenSize;
    shortVersion_ = kDefaultVersion;
    openedURLs_.clear();
}

}  // namespace ui
