#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AlertView.h"
#include "ui/AlertViewDelegate.h"

namespace requests {

// The one-button alert of the application, for a failed request as for a screen's prompt: `title`
// over `message`, or over "请求服务器失败" when there is none, with the button "确定", which the
// delegate, if any, hears.
std::shared_ptr<ui::AlertView> showAlert(const std::string& title,
                                         const std::optional<std::string>& message,
                                         std::weak_ptr<ui::AlertViewDelegate> delegate = {});

}  // namespace requests
