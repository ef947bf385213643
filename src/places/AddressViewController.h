#pragma once

#include <memory>
#include <optional>
#include <string>

#include "places/AddressViewControllerDelegate.h"
#include "places/PlaceSearchController.h"

namespace places {

// "常用地址": the enterprise search for a new common address. The return key searches in the
// user's own city; a chosen place goes back to the delegate, which saves it, and the screen pops.
// Nothing is sent to the service from here.
//
//   auto search = places::AddressViewController::create();
//   search->delegate = sharedAs<ComManageViewController>();
//   navigationController()->push(search, true);
class AddressViewController : public PlaceSearchController {
  public:
    static std::shared_ptr<AddressViewController> create() { return make<AddressViewController>(); }

    std::weak_ptr<AddressViewControllerDelegate> delegate;

  protected:
    AddressViewController() : PlaceSearchController(true) {}

    std::string screenTitle() const override { return "常用地址"; }
    std::optional<std::string> returnKeyCity() const override;
    bool handBack(const models::AdressModel& place) override;
};

}  // namespace places
