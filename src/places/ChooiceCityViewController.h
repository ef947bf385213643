#pragma once

#include <memory>

#include "places/ChooiceCityViewControllerDelegate.h"
#include "places/CityChooserBase.h"

namespace places {

// The personal city chooser: the personal service's cities for the service type, or every city
// it serves when the type is 0.
//
//   auto chooser = places::ChooiceCityViewController::create();
//   chooser->delegate = sharedAs<OneHourPersonController>();  // a
//   ChooiceCityViewControllerDelegate chooser->setChooiceAddressType(8);
//   navigationController()->pushViewController(chooser, true);
class ChooiceCityViewController : public CityChooserBase {
  public:
    static std::shared_ptr<ChooiceCityViewController> create();

    std::weak_ptr<ChooiceCityViewControllerDelegate> delegate;

  protected:
    ChooiceCityViewController() = default;

    CityRequest cityRequest() const override;
    bool handBack(const std::string& cityName, const std::optional<double>& cityId) override;
};

}  // namespace places
