#pragma once

#include <SDL.h>

#include "ui/Geometry.h"

namespace shell {

// Turns what a person does with mouse and keyboard into what a phone user does: the left button
// becomes one finger (down, drag, up) on the key window, carrying the desktop's click count as
// its tap count; the wheel goes where ui::WheelRouter sends it; and typing goes to the view
// holding the keyboard focus, as do the desktop's copy, cut and paste keys; the middle button
// pastes into the field under the pointer. Coordinates of mouse events are window points, which is
// what the phone's screen is measured in.
class InputRouter {
  public:
    // Handles one SDL event; answers whether it was input that the router used.
    bool handle(const SDL_Event& event);

    // Whether a finger is down (the left button is held after a press in the window).
    bool isTouching() const { return touching_; }
    // Ends the touch of the held button unfinished: the window went away (hidden, minimised or
    // no longer focused), so its release may never come here.
    void cancelTouch();

  private:
    bool mouseButton(const SDL_MouseButtonEvent& event);
    bool mouseMotion(const SDL_MouseMotionEvent& event);
    static bool mouseWheel(const SDL_MouseWheelEvent& event);
    static bool middleButton(const SDL_MouseButtonEvent& event);
    bool keyDown(const SDL_KeyboardEvent& event);
    static bool textInput(const SDL_TextInputEvent& event);
    // The text an input method composes, shown in the focused field until it is committed.
    static bool textEditing(const char* composition);
    static bool textEditingExt(const SDL_TextEditingExtEvent& event);

    bool touching_ = false;
};

}  // namespace shell
