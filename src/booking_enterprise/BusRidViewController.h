#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "booking_enterprise/BusRidViewControllerDelegate.h"
#include "common/ServiceCall.h"
#include "models/BusRideModel.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

namespace booking_enterprise {

// "选择乘车人" / "选择审批人": the rider or approver of an enterprise order. It lists the user's
// frequent contacts of that kind; a row fills the name and phone fields (and the list goes), and
// "确定" checks the fields and hands them back to the form, which it then leaves.
//
//   auto chooser = BusRidViewController::create();
//   chooser->isMark = true;                         // rider; false: approver
//   chooser->delegate = sharedAs<MyForm>();         // a BusRidViewControllerDelegate
//   navigationController()->push(chooser, true);
class BusRidViewController : public ui::ViewController,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
  public:
    static constexpr const char* kContactsPath = "Order/GetFrequentContactsAll";

    static std::shared_ptr<BusRidViewController> create();

    bool isMark = false;
    std::weak_ptr<BusRidViewControllerDelegate> delegate;

    // The contacts of the chosen kind, in the answer's order.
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
    BusRidViewController();
    void viewDidLoad() override;

  private:
    double addHint(double width);
    double addFields(double top, double width);
    void addTable(double top, double width);
    std::shared_ptr<ui::TextField> makeField(const ui::Rect& frame, const std::string& placeholder,
                                             const std::string& icon);
    void loadContacts();
    void contactsAnswered(const common::ServiceCall::Answer& answer);
    std::optional<std::string> firstInputProblem() const;

    std::vector<models::BusRideModel> dataArr_;
};

}  // namespace booking_enterprise
