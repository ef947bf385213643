#pragma once

#include <string>

#include "app/Session.h"
#include "ui/ViewController.h"

namespace home {

// What the two editions' homes share: the green bar with the edition's title and the menu button
// on its left, which runs the session guard and then opens the left menu of the side-menu
// container at the window's root. The map homes build on it (MapHomeController).
class HomeScreenController : public ui::ViewController {
  protected:
    HomeScreenController(std::string title, app::Edition edition);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Runs the session guard with the edition's login record, then opens the left menu.
    void openMenu();
    // The session guard with the edition's login record.
    void runSessionGuard() const;

  private:
    app::Edition edition_;
};

}  // namespace home
