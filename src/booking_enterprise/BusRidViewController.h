#pragma once

#include <memory>
#include <string>

#include "booking_enterprise/BusRidViewControllerDelegate.h"
#include "places/ContactChooserController.h"

namespace booking_enterprise {

// "选择乘车人" / "选择审批人": the rider or approver of an enterprise order. It lists the user's
// frequent contacts of that kind ("Order/GetFrequentContactsAll" by the customer's id) and guards
// the session as it loads and on "确定"; the rest is the shared contact chooser.
//
//   auto chooser = BusRidViewController::create();
//   chooser->isMark = true;                         // rider; false: approver
//   chooser->delegate = sharedAs<MyForm>();         // a BusRidViewControllerDelegate
//   navigationController()->push(chooser, true);
class BusRidViewController : public places::ContactChooserController {
  public:
    static constexpr const char* kContactsPath = "Order/GetFrequentContactsAll";

    static std::shared_ptr<BusRidViewController> create();

    bool isMark = false;
    std::weak_ptr<BusRidViewControllerDelegate> delegate;

  protected:
    BusRidViewController() = default;

    Texts texts() const override;
    const char* contactsPath() const override { return kContactsPath; }
    net::Parameters contactParameters() const override;
    bool lists(const models::BusRideModel& contact) const override;
    void guardSession() override;
    bool handBack(const std::string& name, const std::string& phone) override;
};

}  // namespace booking_enterprise
