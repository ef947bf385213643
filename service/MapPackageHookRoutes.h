#pragma once

#include <nlohmann/json.hpp>

#include "service/MapPackages.h"
#include "service/RequestParams.h"
#include "service/RouteGroup.h"

namespace service {

// Test hooks of the offline map packages, on the API port beside the other "/_" hooks:
//
//   POST /_map/version   id, version: the catalogue offers that version of the city from now on
//   POST /_map/fail      id: the next download of the city breaks off half-way
//   POST /_map/reset     back to the files' versions, with no download set to fail
class MapPackageHookRoutes : public RouteGroup {
  public:
    explicit MapPackageHookRoutes(MapPackages& packages) : packages_(packages) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json advertiseVersion(const RequestParams& params);
    nlohmann::json failNextDownload(const RequestParams& params);

    MapPackages& packages_;
};

}  // namespace service
