/*
 * Validates a place search, then hands it to the shared SearchDispatch with the work to run
 * against the current map data and a reply that looks up the delegate only when the answer
 * arrives.
 */
#include "map/PlaceSearch.h"

#include "map/DeviceLocation.h"
#include "map/MapData.h"
#include "map/MapEngine.h"
#include "map/SearchDispatch.h"
#include "map/SearchText.h"

namespace mapkit {

std::shared_ptr<PlaceSearch> PlaceSearch::create() {
    // Built with new because the constructor is private; shared ownership is required, as
    // searchInCity calls shared_from_this.
    return std::shared_ptr<PlaceSearch>(new PlaceSearch());
}

void PlaceSearch::setDelegate(std::weak_ptr<PlaceSearchDelegate> delegate) {
    delegate_ = std::move(delegate);
}

bool PlaceSearch::searchInCity(const CitySearchOption& option) {
    if (SearchText::normalize(option.keyword).empty() || option.pageCapacity < 1 ||
        option.pageCapacity > kMaxPageCapacity || option.pageIndex < 0) {
        return false;
    }
    MapScript::Request request;
    request.kind = MapScript::Kind::Places;
    request.option = option;
    return SearchDispatch::shared().search<PlaceSearchResult>(
        request,
        [&] {
            return MapEngine::searchPlaces(*MapData::current(), option, DeviceLocation::current());
        },
        [self = shared_from_this()](const PlaceSearchResult& result, SearchError error) {
            if (auto delegate = self->delegate_.lock()) {
                delegate->onPlaceSearchResult(*self, result, error);
            }
        });
}

}  // namespace mapkit
