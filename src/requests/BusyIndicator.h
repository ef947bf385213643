#pragma once

#include <memory>

#include "ui/View.h"

namespace requests {

// The busy indicator of the whole process, labelled "Loading", made on first use: the one that a
// request busy over the window shows, and the one that screens show themselves through
// `common::CommonFunc::showHUD`. Showing it puts it on top of the view (on a window, above the
// screens), covering it so that nothing below takes touches; hiding leaves it there, hidden.
//
// Requests take a `Hold` of it: the indicator stays up while any hold lives, so that the answer
// of one screen's request never lowers the indicator of another request still in flight. The
// switch of `show` is not counted (one hide undoes any number of shows, and a hide before any
// show does nothing), and it hides only what it showed: a hold keeps the indicator up.
class BusyIndicator {
  public:
    // The indicator kept up on the key window while this object lives. Move-only; a hold taken
    // without a window holds nothing.
    class Hold {
      public:
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

        // Lets the indicator go before the hold is destroyed; nothing the second time.
        void release();

        struct State;

      private:
        friend class BusyIndicator;
        explicit Hold(std::shared_ptr<State> state);

        std::shared_ptr<State> state_;
    };

    // Shows the indicator on the key window and keeps it up until the hold is released.
    static Hold hold();
    // Shows the indicator on top of `view` (with a progress bar instead of the spinning mark when
    // `progressBar`), or hides it unless a hold keeps it up; nothing happens without a view.
    static void show(bool shown, ui::View* view, bool progressBar = false);
    // The same on the application's key window; nothing happens when there is no window.
    static void showOnWindow(bool shown, bool progressBar = false);
    // The progress (0 to 1) that the bar shows, once the indicator exists.
    static void setProgress(double progress);
};

}  // namespace requests
