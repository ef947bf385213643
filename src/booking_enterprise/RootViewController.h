#pragma once

#include <memory>

#include "common/HomeScreenController.h"

namespace booking_enterprise {

// The enterprise home. It runs the session guard with the stored "LR_ID" each time it is about
// to appear and before its menu opens.
class RootViewController : public common::HomeScreenController {
  public:
    static std::shared_ptr<RootViewController> create() { return make<RootViewController>(); }

  protected:
    RootViewController() : HomeScreenController("Ondrel约车企业版") {}
    void viewWillAppear(bool animated) override;
    std::optional<std::string> loginRecordId() const override;
};

}  // namespace booking_enterprise
