/*
 * Shows a one-button alert with no delegate and gives a missing message the default text; the
 * alert is not returned.
 */
#include "requests/FailureAlert.h"

#include "ui/AlertView.h"

namespace requests {

namespace {
constexpr const char* kNoDescription = "请求服务器失败";
constexpr const char* kButtonTitle = "确定";
}  // namespace

void showFailureAlert(const std::string& title, const std::optional<std::string>& message) {
    ui::AlertView::create(title, message.value_or(kNoDescription), {}, kButtonTitle)->show();
}

}  // namespace requests
