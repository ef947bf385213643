#include "shell/InputRouter.h"

#include <algorithm>

#include "shell/EditShortcuts.h"
#include "ui/Application.h"
#include "ui/EditCommands.h"
#include "ui/FirstResponder.h"
#include "ui/WheelRouter.h"
#include "ui/Window.h"

namespace shell {

namespace {

ui::Point pointOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

bool InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_MIDDLE) {
                return middleButton(event.button);
            }
            return mouseButton(event.button);
        case SDL_MOUSEMOTION:
            return mouseMotion(event.motion);
        case SDL_MOUSEWHEEL:
            return mouseWheel(event.wheel);
        case SDL_KEYDOWN:
            return keyDown(event.key);
        case SDL_TEXTINPUT:
            return textInput(event.text);
        case SDL_TEXTEDITING:
            return textEditing(event.edit.text);
        case SDL_TEXTEDITING_EXT:
            return textEditingExt(event.editExt);
        default:
            return false;
    }
}

bool InputRouter::mouseButton(const SDL_MouseButtonEvent& event) {
    auto window = ui::Application::shared().keyWindow();
    if (event.button != SDL_BUTTON_LEFT || !window) {
        return false;
    }
    ui::Point location = pointOf(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        touching_ = true;
        // SDL counts the clicks by the desktop's own double-click time and distance.
        window->touchDown(location, std::max<int>(1, event.clicks));
    } else if (touching_) {
        // A release without a press in the window (the press began elsewhere) is no touch.
        touching_ = false;
        window->touchUp(location);
    }
    return true;
}

bool InputRouter::mouseMotion(const SDL_MouseMotionEvent& event) {
    auto window = ui::Application::shared().keyWindow();
    if (!touching_ || !window) {
        return false;
    }
    if ((event.state & SDL_BUTTON_LMASK) == 0) {
        // The release went elsewhere (the window was away when the button came up): motion
        // without the button is never a drag.
        cancelTouch();
        return true;
    }
    window->touchMove(pointOf(event.x, event.y));
    return true;
}

void InputRouter::cancelTouch() {
    if (!touching_) {
        return;
    }
    touching_ = false;
    if (auto window = ui::Application::shared().keyWindow()) {
        window->cancelTouch();
    }
}

bool InputRouter::mouseWheel(const SDL_MouseWheelEvent& event) {
    auto window = ui::Application::shared().keyWindow();
    double flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    return window && ui::WheelRouter::turn(*window, pointOf(event.mouseX, event.mouseY),
                                           flip * event.preciseX, flip * event.preciseY);
}

bool InputRouter::middleButton(const SDL_MouseButtonEvent& event) {
    auto window = ui::Application::shared().keyWindow();
    if (event.state != SDL_PRESSED || !window) {
        return false;
    }
    // As on the desktop, the middle button pastes what was last selected, or else what was
    // last copied, into the field under the pointer.
    return ui::EditCommands::pasteSelection(*window, pointOf(event.x, event.y));
}

bool InputRouter::keyDown(const SDL_KeyboardEvent& event) {
    if (EditShortcuts::handle(event.keysym)) {
        return true;
    }
    auto responder = ui::FirstResponder::current();
    if (!responder) {
        return false;
    }
    switch (event.keysym.sym) {
        case SDLK_BACKSPACE:
            responder->deleteBackward();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            responder->pressReturn();
            return true;
        case SDLK_UP:
            return responder->pressArrow(ui::ArrowKey::Up);
        case SDLK_DOWN:
            return responder->pressArrow(ui::ArrowKey::Down);
        case SDLK_LEFT:
            return responder->pressArrow(ui::ArrowKey::Left);
        case SDLK_RIGHT:
            return responder->pressArrow(ui::ArrowKey::Right);
        default:
            // Printable keys arrive again as text input, composed by the input method.
            return false;
    }
}

bool InputRouter::textInput(const SDL_TextInputEvent& event) {
    auto responder = ui::FirstResponder::current();
    if (!responder || event.text[0] == '\0') {
        return false;
    }
    responder->insertText(event.text);
    return true;
}

bool InputRouter::textEditing(const char* composition) {
    auto responder = ui::FirstResponder::current();
    if (!responder) {
        return false;
    }
    responder->setMarkedText(composition);
    return true;
}

bool InputRouter::textEditingExt(const SDL_TextEditingExtEvent& event) {
    // The long form of a composition hands its text over to whoever takes the event.
    std::unique_ptr<char, decltype(&SDL_free)> text(event.text, &SDL_free);
    return textEditing(text ? text.get() : "");
}

}  // namespace shell
