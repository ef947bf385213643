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

  private:
    bool animatedReturn_;
};

}  // namespace common
