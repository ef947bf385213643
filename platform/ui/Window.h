#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {

// The root of a view tree. (Root view controller, key status and overlays come with the
// controller layer.)
class Window : public View {
public:
    static std::shared_ptr<Window> create(const Rect& frame);
    std::string className() const override { return "UIWindow"; }

protected:
    explicit Window(const Rect& frame) : View(frame) {}
};

}  // namespace ui
