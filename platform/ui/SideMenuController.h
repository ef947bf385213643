#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/ViewController.h"

namespace ui {

// A container with a content controller and a menu on its left. While the menu is visible the
// content slides right to uncover it, and a tap on the part of the content still in view hides
// the menu again. The menu appears and disappears like a screen (its appearance callbacks fire);
// swapping the content fires the callbacks of both contents. While the menu slides in or out (or
// an animated swap of the content plays), the window takes no tap.
class SideMenuController : public ViewController {
  public:
    // How far the content slides to uncover the menu.
    static constexpr double kMenuRevealWidth = 260;

    static std::shared_ptr<SideMenuController> create(std::shared_ptr<ViewController> content,
                                                      std::shared_ptr<ViewController> leftMenu);

    const std::shared_ptr<ViewController>& contentViewController() const { return content_; }
    void setContentViewController(std::shared_ptr<ViewController> controller, bool animated);
    const std::shared_ptr<ViewController>& leftMenuViewController() const { return menu_; }

    void presentLeftMenuViewController();
    void hideMenuViewController();
    bool isMenuVisible() const { return menuVisible_; }

  protected:
    SideMenuController(std::shared_ptr<ViewController> content,
                       std::shared_ptr<ViewController> leftMenu);

    void loadView() override;
    void viewDidLayoutSubviews() override;

  private:
    void layoutChildren();
    void showMenuView(bool shown);

    std::shared_ptr<ViewController> content_;
    std::shared_ptr<ViewController> menu_;
    // Covers the uncovered part of the content while the menu is visible, to catch the tap
    // that hides the menu.
    std::shared_ptr<Button> contentShield_;
    bool menuVisible_ = false;
};

}  // namespace ui
