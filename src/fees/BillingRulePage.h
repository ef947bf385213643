#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/MenuDestinationController.h"
#include "web/WebView.h"

namespace fees {

// What the service's web pages on side-menu screens share: the screen on the light grey
// background, whose page of the service's web server is shown in a web view with every kind of
// data detection on, so that the service number on it can be tapped. The two editions'
// billing-rule pages "计费规则" differ in the id they show the rules of and the platform type they
// name ("1" enterprise, "2" personal); another page (the recharge agreement) has a title and an
// address of its own.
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
    // A billing-rule page of the platform type.
    explicit BillingRulePage(std::string platformType)
        : BillingRulePage(kTitle, std::move(platformType)) {}
    // A page titled `title`; one that is not the billing rules names no platform type and is
    // shown with `showAddress`.
    BillingRulePage(std::string title, std::string platformType);

    void viewDidLoad() override;
    // A side-menu screen gets its final size only after it appears; the web view follows it, so
    // that the end of the page can be scrolled into view.
    void viewDidLayoutSubviews() override;

    // Puts the web view above everything else in the view and loads the billing rules of `id`.
    void showPage(const std::string& id);
    // Puts the web view above everything else in the view and loads `address`.
    void showAddress(const std::string& address);

  private:
    std::string platformType_;
    std::shared_ptr<web::WebView> webView_;
};

}  // namespace fees
