#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/AvatarEditor.h"
#include "common/MenuDestinationController.h"
#include "net/ZOTAHttp.h"
#include "requests/CallSlot.h"
#include "ui/Button.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace account {

// The enterprise user's "个人信息": the profile as the server holds it (name, company,
// department, phone, e-mail), read-only, with the avatar that the person can replace, the way to
// the password change and the logout. The screen is built once the profile has arrived; until
// then, and for good when the profile cannot be loaded, it shows only its bar.
class PersonInfoViewController : public common::MenuDestinationController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
  public:
    static std::shared_ptr<PersonInfoViewController> create() {
        return make<PersonInfoViewController>();
    }

    // The profile answer's texts; empty for a null or missing value.
    std::string C_NAME;
    std::string C_MOBILE;
    std::string C_EMAIL;
    std::string B_SHORTNAME;
    std::string BD_NAME;
    // The avatar's escaped address; empty while the profile names none.
    std::string C_PHOTO;

    // Both nullptr until the profile has arrived.
    std::shared_ptr<ui::ImageView> headImg() const {
        return avatar_ ? avatar_->headImg() : nullptr;
    }
    const std::shared_ptr<ui::TableView>& persontbview() const { return persontbview_; }
    const std::shared_ptr<AvatarEditor>& avatarEditor() const { return avatar_; }

    // Asks for the profile and builds the screen from it.
    void GetArtificerInfoData();
    // "退出登录": tells the server and returns to a new login screen whatever it answers.
    void logoutClick();

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    PersonInfoViewController();

    void viewDidLoad() override;

  private:
    void profileAnswered(const std::optional<net::Json>& answer);
    void profileArrived(const net::Json& profile);
    void createTbviewAndbutn();
    double addAvatar(double width);
    double addTable(double top, double width);
    void addLogoutButton(double top, double width);
    void returnToLogin();

    std::shared_ptr<AvatarEditor> avatar_;
    std::shared_ptr<ui::TableView> persontbview_;
    std::shared_ptr<ui::Button> logoutButton_;
    // The logout request: while one is in flight a second tap must not start another.
    requests::CallSlot logouts_;
};

}  // namespace account
