#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AvatarEditor.h"
#include "account/PersonInfoCard.h"
#include "common/MenuDestinationController.h"
#include "net/ZOTAHttp.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"

namespace models {
struct UserModel;
}

namespace account {

// The personal user's "个人信息": the profile as the server holds it (loaded once per opening),
// with the name, sex, age group and e-mail address editable and saved by "修改", the avatar
// replaced from the camera or the photo library and uploaded at once, the password change behind
// the "rectangle" image, and "退出登录". The personal side menu opens it as the container's
// content; its back button returns to the home stack.
//
// What the server has not set stays unset: with no sex loaded or tapped a save sends "PU_SEX" 0,
// and with no age group loaded or chosen it sends "PU_AGEGROUP" as an empty text.
//
// The profile may answer after the person began to change it: it then fills only what the person
// has not changed, so a save sends what the screen shows. A field is the person's once they
// changed its text (by typing, a paste, a cut or an erase) or while they compose text in it;
// a tap alone leaves it to the profile. The sex and the age group are the person's once chosen;
// opening the age list is no choice.
class PersonInfoController : public common::MenuDestinationController,
                             public ui::TextFieldDelegate,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
  public:
    static std::shared_ptr<PersonInfoController> create() { return make<PersonInfoController>(); }

    // Sex codes as the server exchanges them; 0 while none has been loaded or chosen.
    static constexpr std::int32_t kNoSex = 0;
    static constexpr std::int32_t kBoy = 1;
    static constexpr std::int32_t kGirl = 2;

    // The controls, as the screen's layout made them (the card owns all but the avatar).
    std::shared_ptr<ui::ImageView> headImg;
    std::shared_ptr<ui::TextField> name;
    std::shared_ptr<ui::Button> sexboy;
    std::shared_ptr<ui::Button> sexgirl;
    std::shared_ptr<ui::TextField> ageField;
    std::shared_ptr<ui::Label> tellphone;
    std::shared_ptr<ui::TextField> emailName;
    // The age list, made on first use and kept; on screen only while a choice is awaited.
    std::shared_ptr<ui::TableView> tableView;

    // The sex that a save sends.
    std::int32_t sexType = kNoSex;
    // The six age-group texts, the group of code N at index N - 1.
    std::vector<std::string> ageArr;
    // The index into `ageArr` of the group that a save sends; none while no group is known.
    std::optional<std::int64_t> ageDu;
    // The escaped avatar address of the last profile that named a photo; empty before any did
    // and after one that named none.
    std::string imageString;

    // The navigation bar's buttons.
    void backClick();
    void ReviseClick();
    // The controls (a tap on the avatar is the avatar editor's).
    void sexTypeClick(const ui::Button& button);
    void changeClick();
    void logoutClick();
    // Asks for the profile and shows what the answer holds.
    void GetArtificerInfoData();

    // The avatar: its image view, photo sheet and picker.
    const std::shared_ptr<AvatarEditor>& avatarEditor() const { return avatar_; }

    // The fields: where the view stands while one is edited; the age field opens the list.
    bool textFieldShouldBeginEditing(ui::TextField& field) override;
    void textFieldDidBeginEditing(ui::TextField& field) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    bool textFieldShouldReturn(ui::TextField& field) override;
    // A touch outside the fields ends editing.
    void touchesBegan(const ui::Touch& touch) override;

    // The age list.
    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    PersonInfoController();

    void viewDidLoad() override;
    void back() override { backClick(); }

  private:
    void addSaveButton();
    double addAvatar();
    double addCard(double top);
    void addLogoutButton(double top);
    void showAgeList();
    void moveViewTo(double top);
    void endAllEditing();

    void profileAnswered(const std::optional<net::Json>& answer);
    void applyProfile(const net::Json& answer);
    void applyAgeGroup(int code);
    void applyPhoto(const std::string& relativePath);
    void chooseSex(std::int32_t sex);
    net::Parameters saveParameters() const;
    void saveAnswered(const std::optional<net::Json>& answer);
    void signOutAnswered(const std::optional<net::Json>& answer);

    // What the person has changed, which a profile's answer leaves as it is.
    struct Changed {
        bool name = false;
        bool email = false;
        bool sex = false;
        bool ageGroup = false;
    };
    // Whether a field's text is the person's: `changed` by them, or being composed by them.
    static bool isThePersons(const ui::TextField& field, bool changed);

    Changed changed_;
    std::shared_ptr<PersonInfoCard> card_;
    std::shared_ptr<AvatarEditor> avatar_;
};

}  // namespace account
