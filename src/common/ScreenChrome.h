#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/NavigationBar.h"
#include "ui/ViewController.h"

namespace common {

// The chrome most screens share: an opaque bar tinted in the theme green with a white title in
// the 19-point system font, and a 30 x 30 "back" image button on its left.
class ScreenChrome {
  public:
    ScreenChrome() = delete;

    static void styleGreenBar(ui::NavigationBar& bar);
    // Styles the bar of the controller's navigation stack, when it has one.
    static void styleGreenBar(const ui::ViewController& controller);
    // Puts the "back" image button on the left of the controller's bar; `action` runs on a tap.
    static std::shared_ptr<ui::Button> installBackButton(ui::ViewController& controller,
                                                         std::function<void()> action);
    // The "back" button that pops the controller from its navigation stack, animated unless
    // asked otherwise.
    static std::shared_ptr<ui::Button> installPopBackButton(ui::ViewController& controller,
                                                            bool animated = true);
    // A text button of 50 x 50 for the right of the bar.
    static std::shared_ptr<ui::Button> installRightTextButton(ui::ViewController& controller,
                                                              const std::string& title,
                                                              std::function<void()> action);
};

}  // namespace common
