#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace account {

// "关于我们": the application's logo and its version. Both side menus open it as the container's
// content; its back button makes the home navigation stack the content again, without animation.
// It sends no request.
class AboutUsViewController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<AboutUsViewController> create() { return make<AboutUsViewController>(); }

    // The logo, scaled with the screen's width, and "版本v<short version>" under it.
    void createfield();
    // The back button's action: the home stack becomes the content and the menu hides.
    void backClick();

  protected:
    AboutUsViewController() : MenuDestinationController("关于我们", false) {}

    void viewDidLoad() override;
    void back() override { backClick(); }
};

}  // namespace account
