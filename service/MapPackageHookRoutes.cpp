/*
 * Registers three POST test hooks on the API router, and each one calls the shared MapPackages
 * that the web port serves from. A hook answers a success envelope, or throws Refusal for a bad
 * value or an unknown city id.
 */
#include "service/MapPackageHookRoutes.h"

#include <limits>

#include "service/ApiRouter.h"
#include "service/Refusal.h"

namespace service {

void MapPackageHookRoutes::addTo(ApiRouter& router) {
    router.hook("POST", "/_map/version",
                [this](const RequestParams& params) { return advertiseVersion(params); });
    router.hook("POST", "/_map/fail",
                [this](const RequestParams& params) { return failNextDownload(params); });
    router.hook("POST", "/_map/reset", [this](const RequestParams&) {
        packages_.reset();
        return Envelope::result(Envelope::kSuccess, "map packages reset");
    });
}

nlohmann::json MapPackageHookRoutes::advertiseVersion(const RequestParams& params) {
    long long version = params.integer("version");
    // The version is read as a long long and range-checked before it is narrowed to int below, so
    // 0, -3 or 2147483648 is refused rather than wrapped.
    if (version < 1 || version > std::numeric_limits<int>::max()) {
        throw Refusal("version must be a positive integer");
    }
    if (!packages_.advertiseVersion(params.integer("id"), static_cast<int>(version))) {
        throw Refusal("no map package with that id");
    }
    return Envelope::result(Envelope::kSuccess, "map package version advertised");
}

nlohmann::json MapPackageHookRoutes::failNextDownload(const RequestParams& params) {
    if (!packages_.failNextDownload(params.integer("id"))) {
        throw Refusal("no map package with that id");
    }
    return Envelope::result(Envelope::kSuccess, "the next download of the map package fails");
}

}  // namespace service
