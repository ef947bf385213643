#pragma once

#include <memory>

#include "places/CityChooserBase.h"
#include "places/CurrentPosttionControllerDelegate.h"

namespace places {

// The enterprise city chooser: the cities of the user's business for the service type.
//
//   auto chooser = places::CurrentPositionController::create();
//   chooser->delegate = sharedAs<OneHourController>();  // a CurrentPosttionControllerDelegate
//   chooser->setChooiceAddressType(8);
//   navigationController()->pushViewController(chooser, true);
class CurrentPositionController : public CityChooserBase {
  public:
    static std::shared_ptr<CurrentPositionController> create();

    std::weak_ptr<CurrentPosttionControllerDelegate> delegate;

  protected:
    CurrentPositionController() = default;

    CityRequest cityRequest() const override;
    bool logsAnswer() const override { return true; }
    bool handBack(const std::string& cityName, const std::optional<double>& cityId) override;
};

}  // namespace places
