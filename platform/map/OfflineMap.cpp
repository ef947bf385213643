/*
 * A handle over the process-wide OfflineStore: each query and command goes to
 * OfflineStore::shared(). Its only state is a weak reference to its delegate, which deliver locks
 * anew for each report.
 */
#include "map/OfflineMap.h"

#include "map/OfflineStore.h"

namespace mapkit {

std::shared_ptr<OfflineMap> OfflineMap::create(std::weak_ptr<OfflineMapDelegate> delegate) {
    auto& store = OfflineStore::shared();
    // The constructor is private, so the handle is built with new rather than make_shared. The
    // store is handed the shared handle before the catalogue check is asked for.
    std::shared_ptr<OfflineMap> handle(new OfflineMap(std::move(delegate)));
    store.attach(handle);
    store.checkCatalogueOnce();
    return handle;
}

OfflineMap::OfflineMap(std::weak_ptr<OfflineMapDelegate> delegate)
    : delegate_(std::move(delegate)) {}

void OfflineMap::setDelegate(std::weak_ptr<OfflineMapDelegate> delegate) {
    delegate_ = std::move(delegate);
}

std::vector<OfflineCity> OfflineMap::offeredCities() const {
    return OfflineStore::shared().offeredCities();
}

std::vector<OfflineRecord> OfflineMap::localRecords() const {
    return OfflineStore::shared().records();
}

std::optional<OfflineRecord> OfflineMap::localRecord(int cityId) const {
    return OfflineStore::shared().record(cityId);
}

bool OfflineMap::start(int cityId) {
    return OfflineStore::shared().start(cityId);
}

bool OfflineMap::remove(int cityId) {
    return OfflineStore::shared().remove(cityId);
}

bool OfflineMap::scan(bool deleteFailed) {
    return OfflineStore::shared().scan(deleteFailed);
}

void OfflineMap::deliver(int type, int state) {
    // When the delegate is gone or cleared, the lock fails and the report is dropped, not kept for
    // later.
    if (auto delegate = delegate_.lock()) {
        delegate->onOfflineMapState(*this, type, state);
    }
}

}  // namespace mapkit
