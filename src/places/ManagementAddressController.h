#pragma once

#include <memory>
#include <optional>
#include <string>

#include "places/PlaceSearchController.h"
#include "places/managementAddressDelegate.h"

namespace places {

// "常用地址": the personal search for a new common address. The return key searches in the city
// the home last located (no city while none is known); a chosen place goes back to the delegate
// with its address alone as well, and the screen pops. Nothing is sent to the service from here.
//
//   auto search = places::ManagementAddressController::create();
//   search->delegate = sharedAs<ManagePersonController>();
//   navigationController()->push(search, true);
class ManagementAddressController : public PlaceSearchController {
  public:
    static std::shared_ptr<ManagementAddressController> create() {
        return make<ManagementAddressController>();
    }

    std::weak_ptr<managementAddressDelegate> delegate;

  protected:
    ManagementAddressController() : PlaceSearchController(true) {}

    std::string screenTitle() const override { return "常用地址"; }
    std::optional<std::string> returnKeyCity() const override;
    bool handBack(const models::AdressModel& place) override;
};

}  // namespace places
