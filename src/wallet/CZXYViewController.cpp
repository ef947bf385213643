/*
 * Shows the web base address plus kPage on load. back() leaves through returnHomeOrPop with
 * pushType.
 */
#include "wallet/CZXYViewController.h"

#include "net/ZOTAHttp.h"

namespace wallet {

void CZXYViewController::viewDidLoad() {
    BillingRulePage::viewDidLoad();
    showAddress(net::ZOTAHttp::webBaseURL() + kPage);
}

void CZXYViewController::back() {
    returnHomeOrPop(pushType);
}

}  // namespace wallet
