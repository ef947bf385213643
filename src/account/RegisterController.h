#pragma once

#include <memory>

#include "ui/ViewController.h"

namespace account {

// Registration and password recovery by SMS code (first version: the property its opener sets).
class RegisterController : public ui::ViewController {
  public:
    static std::shared_ptr<RegisterController> create() { return make<RegisterController>(); }

    // NO: registration; YES: password recovery.
    bool pushType = false;

  protected:
    RegisterController() = default;
};

}  // namespace account
