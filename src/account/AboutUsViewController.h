#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace account {

// The about screen "关于我们" (first version: its title and its way back).
class AboutUsViewController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<AboutUsViewController> create() { return make<AboutUsViewController>(); }

  protected:
    AboutUsViewController() : MenuDestinationController("关于我们", true) {}
};

}  // namespace account
