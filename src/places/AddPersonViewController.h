#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/PhoneField.h"
#include "places/AddPersonViewControllerDelegate.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

namespace places {

// "添加乘车人" / "添加审批人": the form on which the person types the name and mobile number of
// a new frequent rider or approver. "保存" checks the entries (an alert names the first
// problem and the typed texts stay), hands them back with the contact type and pops the form;
// it sends nothing itself. The back button pops it and hands nothing back.
//
//   auto form = places::AddPersonViewController::create();
//   form->addpersonType = true;                      // a rider; false (the default) an approver
//   form->delegate = sharedAs<ComManageViewController>();
//   navigationController()->push(form, true);
class AddPersonViewController : public ui::ViewController {
  public:
    static std::shared_ptr<AddPersonViewController> create();

    bool addpersonType = false;
    std::weak_ptr<AddPersonViewControllerDelegate> delegate;

    std::shared_ptr<ui::TextField> NameField;
    std::shared_ptr<ui::TextField> TelField;

  protected:
    AddPersonViewController() = default;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

  private:
    void buildCard();
    std::shared_ptr<ui::TextField> addField(ui::View& card, const std::string& icon, double top,
                                            const std::string& placeholder, const std::string& id);
    void saveClick();
    // The message of the first entry that cannot be saved, in the order the person reads them.
    std::optional<std::string> firstInputProblem() const;

    std::shared_ptr<common::PhoneField> phoneGate_;
};

}  // namespace places
