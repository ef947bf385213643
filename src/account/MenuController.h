#pragma once

#include <memory>

#include "ui/ViewController.h"

namespace account {

// The personal side menu (first version: an empty menu).
class MenuController : public ui::ViewController {
  public:
    static std::shared_ptr<MenuController> create() { return make<MenuController>(); }

  protected:
    MenuController() = default {}
};

}  // namespace account
