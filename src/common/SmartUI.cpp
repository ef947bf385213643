#include "common/SmartUI.h"

#include "ui/Application.h"
#include "ui/Window.h"

namespace common {

namespace {
constexpr const char* kDefaultTitle = "提示";
constexpr const char* kDefaultMessage = "请求服务器失败";
constexpr const char* kButtonTitle = "确定";
constexpr double kToastSeconds = 3.0;
}  // namespace

std::shared_ptr<ui::AlertView> SmartUI::showAlertTitle_Message_delegate(
    const std::optional<std::string>& title, const std::optional<std::string>& message,
    std::weak_ptr<ui::AlertViewDelegate> delegate) {
    auto alert =
        ui::AlertView::create(title.value_or(kDefaultTitle), message.value_or(kDefaultMessage),
                              std::move(delegate), kButtonTitle);
    alert->show();
    return alert;
}

std::shared_ptr<ui::Toast> SmartUI::showMessage_View(const std::string& message, ui::View& view) {
    auto center = ui::Application::shared().mainScreenBounds().center();
    // The keyboard lies over the screens' views, so a toast on a view would be read only in part,
    // or not at all, while someone types: it goes on the overlay layer at the same place then.
    auto* window = view.window();
    if (window && window->isKeyboardShown()) {
        return ui::Toast::show(*window->overlayLayer(), message, view.convertToWindow(center),
                               kToastSeconds);
    }
    return ui::Toast::show(view, message, center, kToastSeconds);
}

}  // namespace common
