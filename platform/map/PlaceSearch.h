#pragma once

#include <memory>

#include "map/Place.h"
#include "map/SearchError.h"

namespace mapkit {

class PlaceSearch;

class PlaceSearchDelegate {
  public:
    virtual ~PlaceSearchDelegate() = default;
    // SearchError::None with at least one place; ResultNotFound for no match, an unknown city
    // or a page past the last.
    virtual void onPlaceSearchResult(PlaceSearch& search, const PlaceSearchResult& result,
                                     SearchError error) = 0;
};

// A place search in a city: names in Chinese or in pinyin ("pudong"), ranked by how the name
// matches and by the kind of place (airports and stations first). The answer comes later on the
// main run loop (see MapScript) to the delegate set at that moment; a cleared delegate gets
// nothing, a released search object still answers.
//
//   auto search = mapkit::PlaceSearch::create();      // one per screen
//   search->setDelegate(weak_from_this());            // a PlaceSearchDelegate; cleared on hide
//   mapkit::CitySearchOption option;
//   option.pageCapacity = 15;
//   option.keyword = "浦东机场";
//   option.city = "上海市";                            // optional; "上海" also works
//   bool sent = search->searchInCity(option);         // later: onPlaceSearchResult(...)
//   // place.name "上海浦东国际机场", place.address "启航路900号", place.city "上海市"
class PlaceSearch : public std::enable_shared_from_this<PlaceSearch> {
  public:
    static std::shared_ptr<PlaceSearch> create();

    void setDelegate(std::weak_ptr<PlaceSearchDelegate> delegate);
    std::weak_ptr<PlaceSearchDelegate> delegate() const { return delegate_; }

    static constexpr int kMaxPageCapacity = 50;
    // Answers whether the search was sent: not without a started MapManager, nor for a keyword
    // of only spaces or punctuation (a type-ahead list keeps what it shows), nor for a page
    // capacity outside 1-50 or a negative page.
    bool searchInCity(const CitySearchOption& option);

  private:
    PlaceSearch() = default;

    std::weak_ptr<PlaceSearchDelegate> delegate_;
};

}  // namespace mapkit
