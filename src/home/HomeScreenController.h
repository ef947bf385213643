#pragma once

#include <optional>
#include <string>

#include "ui/ViewController.h"

namespace home {

// What the two editions' homes share: the green bar with the edition's title and the menu button
// on its left, which runs the session guard and then opens the left menu of the side-menu
// container at the window's root. The map homes build on it (MapHomeController).
class HomeScreenController : public ui::ViewController {
  protected:
    explicit HomeScreenController(std::string title);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The login record the guard checks: the edition's own.
    virtual std::optional<std::string> loginRecordId() const = 0;
    // Runs the session guard with the edition's login record, then opens the left menu.
    void openMenu();
    // The session guard with the edition's login record.
    void runSessionGuard() const;
};

}  // namespace home
