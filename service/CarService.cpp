/*
 * Builds the whole service over shared in-memory state, registers every route group's paths with
 * the API router, applies the configured refusals and serves stored avatars as files. start binds
 * the API and web listeners and then starts the order progress; stop halts the progress, ends
 * pending delays and closes both listeners, and the destructor calls stop.
 */
#include "service/CarService.h"

#include "service/AddressRoutes.h"
#include "service/AvatarStore.h"
#include "service/ContactRoutes.h"
#include "service/EnterpriseAccountRoutes.h"
#include "service/EnterpriseBookingRoutes.h"
#include "service/FleetRoutes.h"
#include "service/MapPackageHookRoutes.h"
#include "service/OrderRoutes.h"
#include "service/PaymentPlatformRoutes.h"
#include "service/PersonalAccountRoutes.h"
#include "service/PersonalBookingRoutes.h"
#include "service/PersonalSummaryRoutes.h"
#include "service/PlaceRoutes.h"
#include "service/RechargeRoutes.h"
#include "service/RegistrationRoutes.h"
#include "service/SessionRoutes.h"
#include "service/TestHookRoutes.h"

namespace service {

// Members are built in declaration order, so state_, log_ and apiServer_ already exist when
// router_ takes them, and the servers exist before the listeners wrap them.
CarService::CarService(nlohmann::json demoData, Config config)
    : config_(config),
      state_(std::move(demoData), config.smsCode),
      router_(apiServer_, log_, state_.mutex()),
      mapPackages_(config.mapDataDirectory, config.mapPackageBytesPerSecond),
      webPages_(webServer_, state_, log_, mapPackages_),
      orderProgress_(state_),
      apiListener_(apiServer_),
      webListener_(webServer_) {
    routeGroups_.push_back(std::make_unique<SessionRoutes>(state_));
    routeGroups_.push_back(std::make_unique<EnterpriseAccountRoutes>(state_));
    routeGroups_.push_back(std::make_unique<PersonalAccountRoutes>(state_));
    routeGroups_.push_back(std::make_unique<PersonalSummaryRoutes>(state_));
    routeGroups_.push_back(std::make_unique<RegistrationRoutes>(state_));
    routeGroups_.push_back(std::make_unique<AddressRoutes>(state_));
    routeGroups_.push_back(std::make_unique<ContactRoutes>(state_, Edition::Enterprise));
    routeGroups_.push_back(std::make_unique<ContactRoutes>(state_, Edition::Personal));
    routeGroups_.push_back(std::make_unique<PlaceRoutes>(state_));
    // The web port is read through a lambda at request time, because it is known only once start
    // has bound the web listener; with a configured port of 0 the system picks it.
    routeGroups_.push_back(
        std::make_unique<EnterpriseBookingRoutes>(state_, [this] { return webPort_; }));
    routeGroups_.push_back(
        std::make_unique<PersonalBookingRoutes>(state_, [this] { return webPort_; }));
    routeGroups_.push_back(std::make_unique<FleetRoutes>(state_));
    routeGroups_.push_back(std::make_unique<RechargeRoutes>(state_));
    routeGroups_.push_back(std::make_unique<PaymentPlatformRoutes>(state_));
    routeGroups_.push_back(std::make_unique<TestHookRoutes>(state_, log_));
    routeGroups_.push_back(std::make_unique<MapPackageHookRoutes>(mapPackages_));
    // OrderRoutes appends its own groups, which take the dispatch delay, so they register in the
    // same loop as the rest.
    OrderRoutes::addGroups(routeGroups_, state_, config.dispatchDelay);
    // Registration waits until every group is built; the handlers capture their group, which
    // routeGroups_ owns for the life of the service.
    for (auto& group : routeGroups_) {
        group->addTo(router_);
    }
    // Each configured path is refused its given number of times before it answers.
    for (const auto& [path, times] : config.refusedPaths) {
        router_.refuse(path, times);
    }
    // The lookup reads the avatar store at request time, so a new upload is served under its new
    // path at once.
    router_.files(AvatarStore::kFolder, "image/jpeg",
                  [this](const std::string& path) { return state_.avatars().image(path); });
}

CarService::~CarService() {
    stop();
}

void CarService::start() {
    // The port actually bound is kept, which differs from the configured one when that is 0.
    apiPort_ = apiListener_.start(config_.apiPort);
    webPort_ = webListener_.start(config_.webPort);
    orderProgress_.start(config_.orderStepSeconds);
}

void CarService::stop() {
    // Order progress stops before the listeners, so no step moves an order while the last requests
    // are answered.
    orderProgress_.stop();
    // Waits under way end at once, so that the listeners need not wait for them.
    router_.releaseDelays();
    apiListener_.stop();
    webListener_.stop();
}

}  // namespace service
