#pragma once

#include <memory>

#include "map/Address.h"
#include "map/SearchError.h"

namespace mapkit {

class ReverseGeocoder;

class ReverseGeocoderDelegate {
  public:
    virtual ~ReverseGeocoderDelegate() = default;
    // SearchError::None with an address; ResultNotFound for a point outside every city.
    virtual void onReverseGeocodeResult(ReverseGeocoder& geocoder,
                                        const ReverseGeocodeResult& result, SearchError error) = 0;
};

// The address of a point: "上海市黄浦区人民大道200号", with its city exactly as the map gives it
// (addressDetail.city "上海市"). The answer comes later on the main run loop (see MapScript) to
// the delegate set at that moment.
//
//   auto geocoder = mapkit::ReverseGeocoder::create();
//   geocoder->setDelegate(weak_from_this());           // a ReverseGeocoderDelegate
//   bool sent = geocoder->reverseGeocode({31.230416, 121.473701});
//   // later: result.address, result.addressDetail.city
class ReverseGeocoder : public std::enable_shared_from_this<ReverseGeocoder> {
  public:
    static std::shared_ptr<ReverseGeocoder> create();

    void setDelegate(std::weak_ptr<ReverseGeocoderDelegate> delegate);
    std::weak_ptr<ReverseGeocoderDelegate> delegate() const { return delegate_; }

    // Answers whether the search was sent: not without a started MapManager.
    bool reverseGeocode(Coordinate point);

  private:
    ReverseGeocoder() = default;

    std::weak_ptr<ReverseGeocoderDelegate> delegate_;
};

}  // namespace mapkit
