#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace account {

// The personal user's "个人信息" screen (first version: its title and its way back).
class PersonInfoController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<PersonInfoController> create() { return make<PersonInfoController>(); }

  protected:
    PersonInfoController() : MenuDestinationController("个人信息", true) {}
};

}  // namespace account
