/*
 * Marks are made only here, as shared pointers, since the constructor is private.
 */
#include "map/PointAnnotation.h"

namespace mapkit {

std::shared_ptr<PointAnnotation> PointAnnotation::create(Coordinate at, int tag) {
    return std::shared_ptr<PointAnnotation>(new PointAnnotation(at, tag));
}

}  // namespace mapkit
