#pragma once

#include <functional>
#include <string>
#include <vector>

#include "testing/AppDriver.h"
#include "ui/Toast.h"
#include "ui/Window.h"

namespace account_test {

// The texts of the toasts on the window, oldest first. The driver's own reading asks hit testing
// whether a view is on top, and a toast lets touches through to the view below it, so a toast
// over a form's panel would read as covered although a person sees it.
inline std::vector<std::string> windowToasts(uitest::AppDriver& driver) {
    std::vector<std::string> texts;
    std::function<void(const ui::View&)> walk = [&](const ui::View& view) {
        if (view.isHidden()) {
            return;
        }
        if (const auto* toast = dynamic_cast<const ui::Toast*>(&view)) {
            texts.push_back(toast->text());
        }
        for (const auto& child : view.subviews()) {
            walk(*child);
        }
    };
    driver.settle();
    walk(driver.window());
    return texts;
}

}  // namespace account_test
