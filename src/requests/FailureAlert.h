#pragma once

#include <optional>
#include <string>

namespace requests {

// The alert that tells a person a request failed: `title` over `message`, or over
// "请求服务器失败" when there is none, with the one button "确定".
void showFailureAlert(const std::string& title, const std::optional<std::string>& message);

}  // namespace requests
