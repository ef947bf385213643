#include "wallet/CZXYViewController.h"

#include "common/Theme.h"
#include "net/ZOTAHttp.h"
#include "ui/Application.h"

namespace wallet {

namespace {
// The height of the status bar and the navigation bar above the page.
constexpr double kBarsHeight = 64;
}  // namespace

void CZXYViewController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    view()->setBackgroundColor(common::Theme::formBackground());
    view()->addSubview(webView());
    webView()->loadURL(net::ZOTAHttp::webBaseURL() + kPage);
}

const std::shared_ptr<web::WebView>& CZXYViewController::webView() {
    if (!webView_) {
        ui::Size screen = ui::Application::shared().mainScreenBounds().size;
        webView_ = web::WebView::create({0, 0, screen.width, screen.height - kBarsHeight});
        webView_->setDataDetectorTypes(web::DataDetectorTypes::All);
    }
    return webView_;
}

void CZXYViewController::back() {
    returnHomeOrPop(pushType);
}

}  // namespace wallet
