#include "ui/Window.h"

namespace ui {

std::shared_ptr<Window> Window::create(const Rect& frame) { return std::shared_ptr<Window>(new Window(frame)); }

}  // namespace ui
