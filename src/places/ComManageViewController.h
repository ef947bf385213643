#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace places {

// The enterprise common management of riders, approvers and addresses, opened from the side menu.
// The lists come with the places subsystem.
class ComManageViewController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<ComManageViewController> create() {
        return make<ComManageViewController>();
    }

  protected:
    ComManageViewController() : MenuDestinationController("常用管理", false) {}
};

}  // namespace places
