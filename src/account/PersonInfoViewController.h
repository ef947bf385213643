#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace account {

// The enterprise user's "个人信息" screen (first version: its title and its way back).
class PersonInfoViewController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<PersonInfoViewController> create() {
        return make<PersonInfoViewController>();
    }

  protected:
    PersonInfoViewController() : MenuDestinationController("个人信息", true) {}
};

}  // namespace account
