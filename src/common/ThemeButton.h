#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"

namespace common {

// The large action button of the account forms ("登录", "确定修改"): a white title in the
// 20-point system font on the theme green, with rounded corners.
class ThemeButton {
  public:
    ThemeButton() = delete;

    static std::shared_ptr<ui::Button> create(const std::string& title, const ui::Rect& frame);
};

}  // namespace common
