/*
 * Shows a page of the service's web server in a web view made on first use. showPage builds the
 * billing-rule address from an id and the stored platform type, and showAddress adds the view and
 * loads the address into it.
 */
#include "fees/BillingRulePage.h"

#include <utility>

#include "common/Theme.h"
#include "net/ZOTAHttp.h"

namespace fees {

std::string BillingRulePage::pageAddress(const std::string& id, const std::string& platformType) {
    return net::ZOTAHttp::webBaseURL() + "BillingRule/BillingRule/?id=" + id +
           "&usePlatFormType=" + platformType;
}

BillingRulePage::BillingRulePage(std::string title, std::string platformType)
    : MenuDestinationController(std::move(title), true), platformType_(std::move(platformType)) {}

void BillingRulePage::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    view()->setBackgroundColor(common::Theme::formBackground());
}

const std::shared_ptr<web::WebView>& BillingRulePage::webView() {
    if (!webView_) {
        webView_ = web::WebView::create(view()->bounds());
        webView_->setDataDetectorTypes(web::DataDetectorTypes::All);
    }
    return webView_;
}

void BillingRulePage::viewDidLayoutSubviews() {
    // Before any page is shown there is no web view, and layout must not create one.
    if (webView_) {
        webView_->setFrame(view()->bounds());
    }
}

void BillingRulePage::showPage(const std::string& id) {
    // For example, id "12" with platform type "1" gives an address ending in
    // "BillingRule/BillingRule/?id=12&usePlatFormType=1".
    showAddress(pageAddress(id, platformType_));
}

void BillingRulePage::showAddress(const std::string& address) {
    view()->addSubview(webView());
    webView()->loadURL(address);
}

}  // namespace fees
