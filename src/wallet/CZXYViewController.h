#pragma once

#include <memory>

#include "common/MenuDestinationController.h"
#include "web/WebView.h"

namespace wallet {

// The recharge agreement "充值协议": the service's page "RechargeAgreement.html" in a web view,
// loaded once when the view loads. Telephone numbers, links and the like in it can be tapped. A
// page that fails to load leaves the view blank. Pushed by the recharge screen, its back button
// pops it; with `pushType` set by an opener, it returns to the home stack instead.
class CZXYViewController : public common::MenuDestinationController {
  public:
    static constexpr const char* kPage = "RechargeAgreement.html";

    static std::shared_ptr<CZXYViewController> create() { return make<CZXYViewController>(); }

    bool pushType = false;

    // The page's view, made on first use.
    const std::shared_ptr<web::WebView>& webView();

  protected:
    CZXYViewController() : MenuDestinationController("充值协议", true) {}
    void viewDidLoad() override;
    void back() override;

  private:
    std::shared_ptr<web::WebView> webView_;
};

}  // namespace wallet
