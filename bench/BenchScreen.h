#pragma once

#include <memory>

#include "ui/Window.h"

namespace bench {

// A representative phone screen built from platform controls alone: a green navigation bar with
// a back button and a title, a logo, ten rows of CJK and Latin labels, a text field and two
// buttons. Heavy enough to stand for the application's form screens.
std::shared_ptr<ui::Window> makeFormScreen();

// The application's first screen, the login screen, as its launch shows it: the application is
// launched in-process on a transport that never answers, so the version check stays pending.
std::shared_ptr<ui::Window> makeLoginScreen();

// The side menu: the full-screen "bg_menu" artwork, the avatar and eight rows of icon and title.
std::shared_ptr<ui::Window> makeMenuScreen();

}  // namespace bench
