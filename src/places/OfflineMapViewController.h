#pragma once

#include <memory>

#include "common/MenuDestinationController.h"

namespace places {

// The offline map packages, opened from the side menu. The package lists come with the places
// subsystem.
class OfflineMapViewController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<OfflineMapViewController> create() {
        return make<OfflineMapViewController>();
    }

  protected:
    OfflineMapViewController() : MenuDestinationController("离线地图", true) {}
};

}  // namespace places
