#pragma once

#include "ui/View.h"

namespace uitest_support {

// Sends the touches of one finger to `view` as the window would: the view hit at touch-down gets
// the whole sequence. Points are in the view's bounds coordinates.
inline void touchDown(ui::View& view, ui::Point at) {
    view.touchesBegan({view.convertToWindow(at)});
}

inline void touchMove(ui::View& view, ui::Point to) {
    view.touchesMoved({view.convertToWindow(to)});
}

inline void touchUp(ui::View& view, ui::Point at) {
    view.touchesEnded({view.convertToWindow(at)});
}

inline void tap(ui::View& view, ui::Point at) {
    touchDown(view, at);
    touchUp(view, at);
}

inline void tapCentre(ui::View& view) {
    ui::Rect b = view.bounds();
    tap(view, b.center());
}

}  // namespace uitest_support
