#pragma once

namespace ui {

// Keeps a window from taking new touches for a while: on the phone, a screen that comes or goes
// slides in or out, and a tap during the slide does nothing. Without the slide, the second click
// of a double click would land on the screen the first one opened. Times are in seconds on the
// run loop's clock, so tests and flows move through a hold deterministically.
class TouchHold {
  public:
    // How long the phone's screen transitions (push, pop, present, dismiss, the side menu) last.
    static constexpr double kTransitionSeconds = 0.35;

    // Holds touches until `seconds` from now, or longer when an earlier hold lasts longer.
    void holdFor(double seconds);
    bool isHolding() const { return secondsLeft() > 0; }
    // The time until touches are taken again; 0 when they are taken now.
    double secondsLeft() const;

  private:
    // The hold lasts from `since_` until `until_`, in run-loop seconds.
    double since_ = 0;
    double until_ = 0;
};

}  // namespace ui
