#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/RunLoop.h"
#include "shell/Shell.h"
#include "ui/Application.h"
#include "ui/Color.h"
#include "ui/FirstResponder.h"
#include "ui/Geometry.h"
#include "ui/Window.h"

namespace shell_test_support {

// A phone-sized white key window on SDL's dummy driver and the run loop's virtual clock, the
// shell that shows it, and the SDL events a person at a desk makes in the shell's window. The
// shell opens when a test or a derived fixture calls `open`, so that each chooses its options.
// The event builders only queue their event; `frame` lets the shell handle what is queued.
class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Options for a window that shows only what a test puts in it: no status bar.
    static shell::ShellOptions plainOptions();
    void open(const shell::ShellOptions& options = plainOptions());

    void push(SDL_Event event);
    void frame();

    // A button going down or up at `at`; `clicks` is its place in a run of quick clicks, as the
    // desktop counts them.
    void button(Uint32 type, ui::Point at, Uint8 clicks = 1, Uint8 which = SDL_BUTTON_LEFT);
    void click(ui::Point at, Uint8 clicks = 1, Uint8 which = SDL_BUTTON_LEFT);
    // The pointer moving to `to`, with the left button held or not as SDL reports it.
    void motion(ui::Point to, bool held = true);
    // A press at `from` that moves through `via` to `to` and is released there.
    void drag(ui::Point from, ui::Point via, ui::Point to);
    // Notches above zero turn the wheel away from the person, or to the right.
    void wheel(ui::Point at, float notchesX, float notchesY);
    void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE);
    void text(const char* typed);
    // An input method's composition, in the short form and in the long one whose text the
    // taker frees.
    void composing(const char* composition);
    void composingLong(const char* composition);
    void windowEvent(SDL_WindowEventID what);

    foundation::RunLoop& loop = foundation::RunLoop::main();
    std::shared_ptr<ui::Window> window = ui::Window::create({0, 0, 320, 568});
    std::unique_ptr<shell::Shell> shell;

  private:
    SDL_Event inWindow(Uint32 type) const;

    template <std::size_t N>
    static void copyText(char (&to)[N], const char* from) {
        std::strncpy(to, from, N - 1);
    }
};

inline void ShellFixture::SetUp() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    loop.reset();
    loop.useVirtualClock();
    ui::Application::shared().reset();
    ui::FirstResponder::reset();
    window->setBackgroundColor(ui::Color::white());
    window->makeKeyAndVisible();
}

inline void ShellFixture::TearDown() {
    shell.reset();
    ui::FirstResponder::reset();
    ui::Application::shared().reset();
    loop.reset();
}

inline shell::ShellOptions ShellFixture::plainOptions() {
    shell::ShellOptions options;
    options.showsStatusBar = false;
    return options;
}

inline void ShellFixture::open(const shell::ShellOptions& options) {
    std::string error;
    shell = shell::Shell::open(options, error);
    ASSERT_NE(shell, nullptr) << error;
}

inline void ShellFixture::push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

inline void ShellFixture::frame() {
    ASSERT_TRUE(shell->runFrame(0));
}

inline void ShellFixture::button(Uint32 type, ui::Point at, Uint8 clicks, Uint8 which) {
    SDL_Event event = inWindow(type);
    event.button.button = which;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
    push(event);
}

inline void ShellFixture::click(ui::Point at, Uint8 clicks, Uint8 which) {
    button(SDL_MOUSEBUTTONDOWN, at, clicks, which);
    button(SDL_MOUSEBUTTONUP, at, clicks, which);
}

inline void ShellFixture::motion(ui::Point to, bool held) {
    SDL_Event event = inWindow(SDL_MOUSEMOTION);
    event.motion.state = held ? SDL_BUTTON_LMASK : 0u;
    event.motion.x = static_cast<Sint32>(to.x);
    event.motion.y = static_cast<Sint32>(to.y);
    push(event);
}

inline void ShellFixture::drag(ui::Point from, ui::Point via, ui::Point to) {
    button(SDL_MOUSEBUTTONDOWN, from);
    motion(via);
    motion(to);
    button(SDL_MOUSEBUTTONUP, to);
}

inline void ShellFixture::wheel(ui::Point at, float notchesX, float notchesY) {
    SDL_Event event = inWindow(SDL_MOUSEWHEEL);
    event.wheel.preciseX = notchesX;
    event.wheel.preciseY = notchesY;
    event.wheel.mouseX = static_cast<Sint32>(at.x);
    event.wheel.mouseY = static_cast<Sint32>(at.y);
    push(event);
}

inline void ShellFixture::key(SDL_Keycode sym, Uint16 mod) {
    SDL_Event event = inWindow(SDL_KEYDOWN);
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    push(event);
}

inline void ShellFixture::text(const char* typed) {
    SDL_Event event = inWindow(SDL_TEXTINPUT);
    copyText(event.text.text, typed);
    push(event);
}

inline void ShellFixture::composing(const char* composition) {
    SDL_Event event = inWindow(SDL_TEXTEDITING);
    copyText(event.edit.text, composition);
    push(event);
}

inline void ShellFixture::composingLong(const char* composition) {
    SDL_Event event = inWindow(SDL_TEXTEDITING_EXT);
    event.editExt.text = SDL_strdup(composition);
    push(event);
}

inline void ShellFixture::windowEvent(SDL_WindowEventID what) {
    SDL_Event event = inWindow(SDL_WINDOWEVENT);
    event.window.event = static_cast<Uint8>(what);
    push(event);
}

// Every event for a window starts with its type, its time and the window's id, so the window
// member of the union addresses any of them.
inline SDL_Event ShellFixture::inWindow(Uint32 type) const {
    SDL_Event event{};
    event.type = type;
    event.window.windowID = shell->windowId();
    return event;
}

}  // namespace shell_test_support
