#pragma once

#include <memory>

#include "fees/BillingRulePage.h"

namespace wallet {

// The recharge agreement "充值协议": the service's page "RechargeAgreement.html" in a web view,
// loaded once when the view loads. Telephone numbers, links and the like in it can be tapped. A
// page that fails to load leaves the view blank. Pushed by the recharge screen, its back button
// pops it; with `pushType` set by an opener, it returns to the home stack instead.
class CZXYViewController : public fees::BillingRulePage {
  public:
    static constexpr const char* kPage = "RechargeAgreement.html";

    static std::shared_ptr<CZXYViewController> create() { return make<CZXYViewController>(); }

    bool pushType = false;

  protected:
    CZXYViewController() : BillingRulePage("充值协议", "") {}
    void viewDidLoad() override;
    void back() override;
};

}  // namespace wallet
