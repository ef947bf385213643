#pragma once

#include <memory>

#include "ui/Window.h"

namespace bench {

// A representative phone screen built from platform controls alone: a green navigation bar with
// a back button and a title, a logo, ten rows of CJK and Latin labels, a text field and two
// buttons. Heavy enough to stand for the application's form screens.
std::shared_ptr<ui::Window> makeFormScreen();

// The side menu: the full-screen "bg_menu" artwork, the avatar and eight rows of icon and title.
std::shared_ptr<ui::Window> makeMenuScreen();

}  // namespace bench
