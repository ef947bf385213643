/*
 * Tells SDL's input method where the focused field's caret is, converted from window points to
 * window pixels, and calls SDL only when the caret has changed since the last report.
 */
#include "shell/InputMethodSpot.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "ui/FirstResponder.h"

namespace shell {

namespace {

std::optional<ui::Rect> focusedCaretInWindow() {
    auto view = ui::FirstResponder::currentView();
    auto responder = ui::FirstResponder::current();
    auto caret = responder ? responder->caretRect() : std::nullopt;
    // A view outside any window has no window coordinates to give.
    if (!view || !caret || !view->window()) {
        return std::nullopt;
    }
    return ui::Rect{view->convertToWindow(caret->origin), caret->size};
}

int pixels(double points, double scale) {
    return static_cast<int>(std::lround(points * scale));
}

}  // namespace

void InputMethodSpot::update() {
    auto caret = focusedCaretInWindow();
    // Losing the caret clears the remembered spot without telling SDL.
    if (caret == spot_) {
        return;
    }
    spot_ = caret;
    if (!caret) {
        return;
    }
    SDL_Rect rect{pixels(caret->minX(), scale_), pixels(caret->minY(), scale_),
                  std::max(pixels(caret->width(), scale_), 1), pixels(caret->height(), scale_)};
    SDL_SetTextInputRect(&rect);
}

}  // namespace shell
