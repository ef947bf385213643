#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace places {

// The personal common management of riders and addresses, opened from the side menu. The lists come
// with the places subsystem.
class ManagePersonController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<ManagePersonController> create() {
        return make<ManagePersonController>();
    }

  protected:
    ManagePersonController() : MenuDestinationController("常用管理", false) {}
};

}  // namespace places
