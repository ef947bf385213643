/*
 * Sends a point to the shared SearchDispatch as a reverse-geocode request, answered from the
 * current map data, and looks up the delegate only when the answer arrives.
 */
#include "map/ReverseGeocoder.h"

#include "map/MapData.h"
#include "map/MapEngine.h"
#include "map/SearchDispatch.h"

namespace mapkit {

std::shared_ptr<ReverseGeocoder> ReverseGeocoder::create() {
    return std::shared_ptr<ReverseGeocoder>(new ReverseGeocoder());
}

void ReverseGeocoder::setDelegate(std::weak_ptr<ReverseGeocoderDelegate> delegate) {
    delegate_ = std::move(delegate);
}

bool ReverseGeocoder::reverseGeocode(Coordinate point) {
    MapScript::Request request;
    request.kind = MapScript::Kind::ReverseGeocode;
    request.point = point;
    return SearchDispatch::shared().search<ReverseGeocodeResult>(
        request, [&] { return MapEngine::reverseGeocode(*MapData::current(), point); },
        [self = shared_from_this()](const ReverseGeocodeResult& result, SearchError error) {
            if (auto delegate = self->delegate_.lock()) {
                delegate->onReverseGeocodeResult(*self, result, error);
            }
        });
}

}  // namespace mapkit
