/*
 * Creates and shows the one-button alert, then returns it so a caller can keep it.
 */
#include "requests/Alert.h"

namespace requests {

namespace {
constexpr const char* kNoDescription = "请求服务器失败";
constexpr const char* kButtonTitle = "确定";
}  // namespace

std::shared_ptr<ui::AlertView> showAlert(const std::string& title,
                                         const std::optional<std::string>& message,
                                         std::weak_ptr<ui::AlertViewDelegate> delegate) {
    // Only a missing message takes the default text; an empty message is shown as it is.
    auto alert = ui::AlertView::create(title, message.value_or(kNoDescription), std::move(delegate),
                                       kButtonTitle);
    alert->show();
    return alert;
}

}  // namespace requests
