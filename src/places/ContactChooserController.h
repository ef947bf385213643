#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/PhoneField.h"
#include "models/BusRideModel.h"
#include "requests/ServiceCall.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

namespace places {

// The person an order names (a rider, an approver, a passenger): the user's frequent contacts
// under a name field and a phone field. A tapped contact fills both fields and the list goes for
// good; "确定" checks the fields ("请输入姓名", "请输入手机号", eleven digits) and hands them
// back to the form, which it then leaves. What one chooser differs in, the edition's path and
// key, which contacts it lists, its texts and its session guard, a subclass says:
//
//   class MyChooser : public ContactChooserController {
//       Texts texts() const override { return {"选择乘车人", "请输入乘车人信息", "请输入姓名"}; }
//       const char* contactsPath() const override { return "personalOrder/GetFrequentContactsAll";
//       } net::Parameters contactParameters() const override; bool handBack(const std::string&
//       name, const std::string& phone) override;
//   };
class ContactChooserController : public ui::ViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
  public:
    struct Texts {
        std::string title;
        std::string hint;
        std::string namePlaceholder;
    };

    // The contacts listed, in the answer's order.
    const std::vector<models::BusRideModel>& dataArr() const { return dataArr_; }
    std::shared_ptr<ui::TextField> inputName;
    std::shared_ptr<ui::TextField> inputTelphone;
    std::shared_ptr<ui::TableView> tbview;

    // "确定": checks the fields, then hands them back.
    void confirmClick();

    int numberOfRows(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    ContactChooserController() = default;
    void viewDidLoad() override;

    virtual Texts texts() const = 0;
    virtual const char* contactsPath() const = 0;
    virtual net::Parameters contactParameters() const = 0;
    // Whether a contact of the answer is listed; every one by default.
    virtual bool lists(const models::BusRideModel& contact) const;
    // Runs where the edition guards the session: as the contacts load and on "确定".
    virtual void guardSession();
    // Gives the checked name and phone to the form; false when no form takes them, and the
    // chooser then stays.
    virtual bool handBack(const std::string& name, const std::string& phone) = 0;

  private:
    double addHint(const std::string& hint, double width);
    double addFields(const std::string& namePlaceholder, double top, double width);
    void addTable(double top, double width);
    std::shared_ptr<ui::TextField> makeField(const ui::Rect& frame, const std::string& placeholder,
                                             const std::string& icon);
    void loadContacts();
    void contactsAnswered(const requests::ServiceCall::Answer& answer);
    std::optional<std::string> firstInputProblem() const;

    std::vector<models::BusRideModel> dataArr_;
    std::shared_ptr<common::PhoneField> phoneGate_;
};

}  // namespace places
