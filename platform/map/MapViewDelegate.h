#pragma once

#include <memory>

#include "map/Annotation.h"
#include "map/AnnotationView.h"

namespace mapkit {

class MapView;

// Hears of a map view's changes and makes the views of its annotations. Main thread only.
class MapViewDelegate {
  public:
    virtual ~MapViewDelegate() = default;

    // After each change of the region shown: a programmatic one (with the flag it was made
    // with), the end of a drag, a double tap, a pause in wheel zooming. Once per change, after
    // the call that made it has returned.
    virtual void regionDidChange(MapView& map, bool animated) {
        static_cast<void>(map);
        static_cast<void>(animated);
    }
    // The view for an annotation, asked once when the annotation first needs one; nullptr
    // gives the map's own (a red pin, or the blue dot for the device's position).
    virtual std::shared_ptr<AnnotationView> viewForAnnotation(
        MapView& map, const std::shared_ptr<Annotation>& annotation) {
        static_cast<void>(map);
        static_cast<void>(annotation);
        return nullptr;
    }
};

}  // namespace mapkit
