#pragma once

#include <memory>

#include "ui/Geometry.h"

namespace ui {

class TapGestureRecognizer;
class View;

// Follows one touch sequence for the window and decides whether a tap recogniser takes it: the
// innermost enabled recogniser between the touched view and the window, unless a control comes
// first on that way. Moving beyond the slop fails the tap.
class GestureRouter {
  public:
    void touchDown(const std::shared_ptr<View>& touched, Point windowLocation);
    void touchMove(Point windowLocation);
    // The recogniser that takes the finished tap, or nullptr.
    std::shared_ptr<TapGestureRecognizer> touchUp(Point windowLocation);
    void cancel();

  private:
    std::shared_ptr<TapGestureRecognizer> candidate_;
    Point start_;
};

}  // namespace ui
