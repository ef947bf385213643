#pragma once

#include <memory>
#include <string>

#include "booking_personal/PersonViewControllerDelegate.h"
#include "places/ContactChooserController.h"

namespace booking_personal {

// "选择乘车人": the passenger of a personal order. It lists every frequent contact of the
// personal user ("personalOrder/GetFrequentContactsAll" by `puid`, whatever the contact's type)
// and runs no session guard; the rest is the shared contact chooser.
//
//   auto chooser = PersonViewController::create();
//   chooser->delegate = sharedAs<MyPersonalForm>();   // a PersonViewControllerDelegate
//   navigationController()->push(chooser, true);
class PersonViewController : public places::ContactChooserController {
  public:
    // Spelled with a lower-case "p", as the service has always been asked from this screen.
    static constexpr const char* kContactsPath = "personalOrder/GetFrequentContactsAll";

    static std::shared_ptr<PersonViewController> create();

    std::weak_ptr<PersonViewControllerDelegate> delegate;

  protected:
    PersonViewController() = default;

    Texts texts() const override;
    const char* contactsPath() const override { return kContactsPath; }
    net::Parameters contactParameters() const override;
    bool handBack(const std::string& name, const std::string& phone) override;
};

}  // namespace booking_personal
