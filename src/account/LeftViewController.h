#pragma once

#include <memory>

#include "ui/ViewController.h"

namespace account {

// The enterprise side menu (first version: an empty menu).
class LeftViewController : public ui::ViewController {
  public:
    static std::shared_ptr<LeftViewController> create() { return make<LeftViewController>(); }

  protected:
    LeftViewController() = default {}
};

}  // namespace account
