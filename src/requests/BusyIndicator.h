#pragma once

#include "ui/View.h"

namespace requests {

// The busy indicator of the whole process, labelled "Loading", made on first use: the one that a
// request busy over the window shows, and the one that screens show themselves through
// `common::CommonFunc::showHUD`. Showing it puts it on top of the view (on a window, above the
// screens), covering it so that nothing below takes touches; hiding leaves it there, hidden. It is
// not counted: one hide undoes any number of shows, and a hide before any show does nothing.
class BusyIndicator {
  public:
    // Shows the indicator on top of `view` (with a progress bar instead of the spinning mark when
    // `progressBar`), or hides it; nothing happens without a view.
    static void show(bool shown, ui::View* view, bool progressBar = false);
    // The same on the application's key window; nothing happens when there is no window.
    static void showOnWindow(bool shown, bool progressBar = false);
    // The progress (0 to 1) that the bar shows, once the indicator exists.
    static void setProgress(double progress);
};

}  // namespace requests
