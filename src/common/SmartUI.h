#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/AlertView.h"
#include "ui/AlertViewDelegate.h"
#include "ui/Toast.h"
#include "ui/View.h"

namespace common {

// The application's two ways of telling the user something: an alert with one button, and a
// short toast that goes away by itself.
class SmartUI {
  public:
    SmartUI() = delete;

    // Shows an alert with one button "确定". A missing title reads "提示" and a missing message
    // "请求服务器失败", the usual words for a failed request.
    static std::shared_ptr<ui::AlertView> showAlertTitle_Message_delegate(
        const std::optional<std::string>& title, const std::optional<std::string>& message,
        std::weak_ptr<ui::AlertViewDelegate> delegate = {});

    // Adds a toast with the message to `view` for three seconds, then removes it. It is centred
    // at the middle of the main screen taken as the view's own coordinates, wherever the view
    // stands; while the window's keyboard is up, it is raised just clear of the keyboard. Answers
    // the toast at once; it replaces any toast still showing.
    static std::shared_ptr<ui::Toast> showMessage_View(const std::string& message, ui::View& view);
};

}  // namespace common
