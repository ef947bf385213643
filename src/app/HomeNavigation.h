#pragma once

#include <memory>

#include "ui/ViewController.h"

namespace app {

// How the side menus' destinations come and go. A menu opens a destination as the container's
// content inside a new navigation stack; the destination's back button makes the home navigation
// stack that the session's login built (`nav` of the registered login screen) the content again.
// Nothing is popped either way.
class HomeNavigation {
  public:
    HomeNavigation() = delete;

    static void openFromMenu(const ui::ViewController& menu,
                             std::shared_ptr<ui::ViewController> destination);
    static void returnHome(const ui::ViewController& from, bool animated);
};

}  // namespace app
