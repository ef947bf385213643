#pragma once

#include <memory>
#include <string>

#include "common/MenuDestinationController.h"
#include "web/WebView.h"

namespace fees {

// What the two editions' billing-rule pages share: the side-menu screen "计费规则" on the light
// grey background, whose page of the service's web server is shown in a web view with every kind
// of data detection on, so that the service number on it can be tapped. The editions differ in
// the id they show the rules of and the platform type they name ("1" enterprise, "2" personal).
//
//   class BillingViewController : public BillingRulePage {
//       BillingViewController() : BillingRulePage(kEnterprisePlatform) {}
//       void viewWillAppear(bool animated) override { ...; showPage(customerId); }
//   };
class BillingRulePage : public common::MenuDestinationController {
  public:
    static constexpr const char* kTitle = "计费规则";
    static constexpr const char* kEnterprisePlatform = "1";
    static constexpr const char* kPersonalPlatform = "2";

    // The page's address: the web base address, then "BillingRule/BillingRule/?id=ID&
    // usePlatFormType=TYPE", the values put in as they are, unescaped.
    static std::string pageAddress(const std::string& id, const std::string& platformType);

    // The page's view, made on first use with the bounds of the screen's view at that moment.
    // It is not in the view until a page is shown.
    const std::shared_ptr<web::WebView>& webView();

  protected:
    explicit BillingRulePage(std::string platformType);

    void viewDidLoad() override;
    // A side-menu screen gets its final size only after it appears; the web view follows it, so
    // that the end of the page can be scrolled into view.
    void viewDidLayoutSubviews() override;

    // Puts the web view above everything else in the view and loads the page of `id`.
    void showPage(const std::string& id);

  private:
    std::string platformType_;
    std::shared_ptr<web::WebView> webView_;
};

}  // namespace fees
