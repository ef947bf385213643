#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "account/AccountFormController.h"
#include "net/ZOTAHttp.h"

namespace account {

// The second step of registration and of password recovery: the new password twice. It either
// registers a personal user with the verified number or sets a new password for it, and on
// success goes back to the login screen at the root of the stack.
class InputPasswordController : public AccountFormController {
  public:
    // The new password takes at most as many characters as the login's password field.
    static constexpr std::size_t kPasswordLimit = 15;
    static constexpr std::size_t kShortestPassword = 6;

    static std::shared_ptr<InputPasswordController> create() {
        return make<InputPasswordController>();
    }

    // The verified mobile number, set by the opener.
    std::string TelPhone;
    // NO: registration; YES: password recovery. Set by the opener.
    bool pushType = false;

    std::shared_ptr<ui::TextField> Password;
    std::shared_ptr<ui::TextField> TwoPassword;

    void useClick();
    // The screen's own short toast, a little above the middle of its view.
    void showMessage(const std::string& message);

    bool shouldChangeCharactersInRange(ui::TextField& field, foundation::TextRange range,
                                       const std::string& replacement) override;

  protected:
    InputPasswordController() = default;

    void viewDidLoad() override;

  private:
    std::optional<std::string> inputProblem() const;
    void send();
    void answered(const std::optional<net::Json>& answer,
                  const std::weak_ptr<ui::NavigationController>& navigation);
    static void toastOn(ui::View& view, const std::string& message);
};

}  // namespace account
