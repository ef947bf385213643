#include "common/SmartUI.h"

#include "requests/Alert.h"
#include "ui/Application.h"
#include "ui/Keyboard.h"
#include "ui/Window.h"

namespace common {

namespace {
constexpr const char* kDefaultTitle = "提示";
constexpr double kToastSeconds = 3.0;
constexpr double kKeyboardGap = 8;

// The keyboard lies over the screens' views. A toast that would reach under it while someone
// types moves up on its view until it stands clear, so it is read whole and still leaves with
// its screen.
void liftAboveKeyboard(ui::Toast& toast, const ui::View& view) {
    auto* window = view.window();
    if (!window || !window->isKeyboardShown()) {
        return;
    }
    // Measured from the window rather than the keyboard's frame, which is laid out only on the
    // next pass after the focus moved.
    double keyboardTop =
        view.convertFromWindow({0, window->bounds().maxY() - ui::Keyboard::kHeight}).y;
    double overlap = toast.frame().maxY() + kKeyboardGap - keyboardTop;
    if (overlap > 0) {
        toast.setCenter({toast.center().x, toast.center().y - overlap});
    }
}
}  // namespace

std::shared_ptr<ui::AlertView> SmartUI::showAlertTitle_Message_delegate(
    const std::optional<std::string>& title, const std::optional<std::string>& message,
    std::weak_ptr<ui::AlertViewDelegate> delegate) {
    return requests::showAlert(title.value_or(kDefaultTitle), message, std::move(delegate));
}

std::shared_ptr<ui::Toast> SmartUI::showMessage_View(const std::string& message, ui::View& view) {
    auto screen = ui::Application::shared().mainScreenBounds();
    auto toast = ui::Toast::show(view, message, screen.center(), kToastSeconds);
    liftAboveKeyboard(*toast, view);
    return toast;
}

}  // namespace common
