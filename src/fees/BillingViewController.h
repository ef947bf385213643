#pragma once

#include <memory>
#include <string>

#include "fees/BillingRulePage.h"

namespace fees {

// "计费规则" of the enterprise edition: the rules that apply to the logged-in enterprise customer,
// the page of the customer's `C_ID` with the platform type "1". The side menu opens it as the
// container's content; the page is loaded anew each time the screen is about to appear, and the
// back button returns to the home navigation stack, animated.
//
//   open(fees::BillingViewController::create());  // in the enterprise side menu
class BillingViewController : public BillingRulePage {
  public:
    static std::shared_ptr<BillingViewController> create() { return make<BillingViewController>(); }

  protected:
    BillingViewController() : BillingRulePage(kEnterprisePlatform) {}

    void viewWillAppear(bool animated) override;

  private:
    // The customer's `C_ID` as "%@" writes it; empty while nobody of the edition is logged in.
    static std::string customerId();
};

}  // namespace fees
