#pragma once

#include <memory>
#include <optional>
#include <string>

#include "http/Error.h"
#include "net/ZOTAHttp.h"
#include "requests/CallSlot.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"
#include "ui/ViewController.h"

namespace account {

// "修改密码" of both editions. The person types the old password and the new one twice; the
// screen sends both as MD5 digests to the edition's password-change request. On success the
// edition's remembered password is forgotten and the application returns to a new login screen,
// where the person logs in with the new password. The opener sets the edition and pushes it.
class ChangeViewController : public ui::ViewController, public ui::TextFieldDelegate {
  public:
    static std::shared_ptr<ChangeViewController> create();

    // The edition whose password changes: false enterprise, true personal.
    bool changePasswordType = false;

    // The old password, the new one and its repetition; all secure, none limited while typing.
    std::shared_ptr<ui::TextField> oldtextfield;
    std::shared_ptr<ui::TextField> newtextfield;
    std::shared_ptr<ui::TextField> releattextfield;

    // "确定修改": checks the fields and sends the change.
    void changeClick();

    // The return key of any field ends editing of all three.
    bool textFieldShouldReturn(ui::TextField& field) override;

  protected:
    ChangeViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

  private:
    double addOldPasswordRow(double top, double width);
    double addNewPasswordBlock(double top, double width);
    void addConfirmButton(double top, double width);
    std::shared_ptr<ui::TextField> addRow(ui::View& parent, const std::string& caption,
                                          const std::string& placeholder, const ui::Rect& frame);

    std::optional<std::string> firstInputProblem() const;
    // The parameters of the edition's request, or none when the session lacks the user's id.
    std::optional<net::Parameters> changeParameters() const;
    void changeAnswered(const std::optional<net::Json>& answer);
    void changeFailed(const http::Error& error);
    void returnToLogin();

    // The change request: while one is in flight a second tap must not send another.
    requests::CallSlot changes_;
};

}  // namespace account
