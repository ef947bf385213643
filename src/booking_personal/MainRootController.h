#pragma once

#include <memory>

#include "common/HomeScreenController.h"

namespace booking_personal {

// The personal home. It runs the session guard with the personal user's `lrId` before its menu
// opens.
class MainRootController : public common::HomeScreenController {
  public:
    static std::shared_ptr<MainRootController> create() { return make<MainRootController>(); }

  protected:
    MainRootController() : HomeScreenController("Ondrel约车个人版") {}
    std::optional<std::string> loginRecordId() const override;
};

}  // namespace booking_personal
