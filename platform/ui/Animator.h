#pragma once

#include <functional>
#include <memory>

#include "ui/Geometry.h"

namespace ui {

class View;

// Animations of views on the main run loop's clock, in the manner of the phone's block
// animations: the changes made inside `animate` take effect at once in the model (so tests and
// flows see the final alpha, scale and position), while painting shows the values in between,
// derived from the clock at paint time. No timer runs per frame; the shell repaints while anything
// animates because the display generation moves with the clock.
class Animator {
  public:
    Animator() = delete;

    // Runs `changes`; every alpha, scale and frame origin set inside on any view animates from its
    // value before to the new one over `duration` seconds, easing in and out (a frame's size
    // changes at once). A duration of 0 or less changes
    // at once. A later animation of the same property takes over from the value shown then.
    static void animate(double duration, const std::function<void()>& changes);

    // What painting shows now.
    static double presentedAlpha(const View& view);
    static double presentedScale(const View& view);
    // The frame's origin as painting shows it now.
    static Point presentedOrigin(const View& view);

    // Whether an animation that ends is still under way (view animations, image animations that
    // repeat a given number of times); what a flow waits for. Endless image animations are not
    // counted: waiting for them would never end.
    static bool hasRunningAnimations();
    // Whether anything painted moves with the clock now, endless animations included.
    static bool isAnimatingDisplay();

    // Called by views whose pictures move with the clock (image views playing frames) while they
    // do; `endsAt` is the run-loop time at which it stops, negative for never. An end that is not
    // after the present moment takes the view off.
    static void noteClockDrivenView(const View& view, double endsAt);

    // Called by View's setters: records the change when inside `animate`.
    enum class Property { Alpha, Scale, X, Y };
    static void noteChange(const View& view, Property property, double from, double to);

    // Drops every animation (between tests).
    static void reset();
};

}  // namespace ui
