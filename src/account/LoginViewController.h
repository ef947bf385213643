#pragma once

#include <memory>

#include "ui/NavigationController.h"
#include "ui/ViewController.h"

namespace account {

// The login screen. This first version only shows the application's name; the two editions'
// login forms replace it.
class LoginViewController : public ui::ViewController {
  public:
    static std::shared_ptr<LoginViewController> create();

    // The home navigation stack that a login builds; side-menu destinations return to it.
    std::shared_ptr<ui::NavigationController> nav;

  protected:
    LoginViewController() = default;
    void viewDidLoad() override;
};

}  // namespace account
