#pragma once

#include <memory>

#include "render/Renderer.h"
#include "testing/AppDriver.h"
#include "ui/Window.h"

namespace bench {

// Logs in as 张伟, the enterprise customer of the demo data, through the login screen's fields,
// and waits for the enterprise home. False when a step could not be taken.
bool logInAsEnterpriseCustomer(uitest::AppDriver& driver);
// Logs in as 陈静, the personal customer of the demo data, and waits for the personal home.
bool logInAsPersonalCustomer(uitest::AppDriver& driver);

// Waits for the form's estimate, paints, submits the form and waits until a `Next` screen is on
// top, painting it too. False when the estimate or the next screen did not come.
template <typename Next, typename Form>
bool submitOnceEstimated(uitest::AppDriver& driver, render::Renderer& renderer, Form& form) {
    if (!driver.waitUntil([&] { return form.estimate()->isPresent(); }, 30)) {
        return false;
    }
    renderer.render(driver.window());
    form.nextClick();
    const bool reached = driver.waitUntil(
        [&] { return std::dynamic_pointer_cast<Next>(driver.topScreen()) != nullptr; });
    renderer.render(driver.window());
    return reached;
}

// The process's peak resident size so far, in megabytes.
double peakResidentMegabytes();

}  // namespace bench
