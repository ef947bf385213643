#pragma once

#include <string>

#include "ui/ViewController.h"

namespace common {

// A screen that a side menu opens as the container's content: the green bar with its title, the
// list background, and a "back" button that returns to the home navigation stack (animated or
// not, as each screen has it). Screens that can also be pushed decide in `back()` themselves.
class MenuDestinationController : public ui::ViewController {
  protected:
    MenuDestinationController(std::string title, bool animatedReturn);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // What the back button does: by default the return to the home stack.
    virtual void back();
    void returnHome();
    // For a screen that both the side menu opens and another screen pushes: the return to the
    // home stack when the menu opened it, else a pop, animated.
    void returnHomeOrPop(bool openedFromMenu);

  private:
    bool animatedReturn_;
};

}  // namespace common
