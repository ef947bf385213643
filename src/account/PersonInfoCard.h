#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/View.h"

namespace account {

// The white card of the personal information screen: six rows of 44 points, each with its icon
// and title, holding the name, the two sex buttons, the age group, the phone, the e-mail address
// and, at the end of the last row, the image that opens the password change. The card only lays
// the rows out; the screen wires the controls and is the fields' delegate.
class PersonInfoCard : public ui::View {
  public:
    static constexpr double kRowHeight = 44;
    static constexpr int kRowCount = 6;
    // The sex buttons' tags: "女" 10 and "男" 11.
    static constexpr int kGirlTag = 10;
    static constexpr int kBoyTag = 11;

    // `frame` is the card's place on the screen; the rows are laid out for its width.
    static std::shared_ptr<PersonInfoCard> create(const ui::Rect& frame);

    const std::shared_ptr<ui::TextField>& nameField() const { return name_; }
    const std::shared_ptr<ui::Button>& boyButton() const { return sexboy_; }
    const std::shared_ptr<ui::Button>& girlButton() const { return sexgirl_; }
    const std::shared_ptr<ui::TextField>& ageField() const { return ageField_; }
    const std::shared_ptr<ui::Label>& phoneLabel() const { return tellphone_; }
    const std::shared_ptr<ui::TextField>& emailField() const { return emailName_; }
    // The "rectangle" image at the end of the "修改密码" row: the only part of that row that
    // takes taps. Its accessibility identifier is "rectangle".
    const std::shared_ptr<ui::Button>& changePasswordButton() const { return rectangle_; }

    // Shows which sex is chosen: `boy`, `girl` or neither (both false).
    void showSex(bool boy, bool girl);

  protected:
    explicit PersonInfoCard(const ui::Rect& frame);

  private:
    void addRowChrome();
    void addTitledRow(int row, const std::string& icon, const std::string& title,
                      double titleWidth);
    void addNameRow();
    void addSexRow();
    void addAgeRow();
    void addPhoneRow();
    void addEmailRow();
    void addPasswordRow();
    std::shared_ptr<ui::Button> addSexButton(const std::string& title, int tag, double x);
    std::shared_ptr<ui::TextField> addValueField(int row);

    std::shared_ptr<ui::TextField> name_;
    std::shared_ptr<ui::Button> sexboy_;
    std::shared_ptr<ui::Button> sexgirl_;
    std::shared_ptr<ui::TextField> ageField_;
    std::shared_ptr<ui::Label> tellphone_;
    std::shared_ptr<ui::TextField> emailName_;
    std::shared_ptr<ui::Button> rectangle_;
};

}  // namespace account
