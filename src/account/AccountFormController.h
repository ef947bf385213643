#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"
#include "ui/ViewController.h"

namespace account {

// What the two screens of registration and password recovery share: the bar tinted
// rgb(59, 175, 94) with a white title and the "back" button that pops one screen, the grey
// background, plain white fields of which this screen is the delegate, the wide green button with
// rounded corners, and the ways editing ends (the return key, a touch outside the fields).
class AccountFormController : public ui::ViewController, public ui::TextFieldDelegate {
  public:
    bool textFieldShouldReturn(ui::TextField& field) override;
    void touchesBegan(const ui::Touch& touch) override;

  protected:
    static constexpr double kRowHeight = 50;

    AccountFormController() = default;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // A white field of this screen, with the placeholder, added to the view.
    std::shared_ptr<ui::TextField> addField(const ui::Rect& frame, const std::string& placeholder);
    // The wide green button whose top is at `top`, 10 from each side; `action` runs on a tap
    // while the screen lives.
    std::shared_ptr<ui::Button> addWideButton(const std::string& title, double top,
                                              std::function<void()> action);
    // Ends editing of every field of the screen.
    void endEditing();
};

}  // namespace account
