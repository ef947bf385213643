#pragma once

namespace mapkit {

// The code every search answers with. The values are fixed: callers compare them with 0
// (success) and 2 (an ambiguous address).
enum class SearchError : int {
    None = 0,
    AmbiguousKeyword = 1,
    AmbiguousRouteAddress = 2,
    NotSupported = 3,
    ResultNotFound = 4,
    RouteAddressNotFound = 5,
    NetworkError = 6,
};

}  // namespace mapkit
