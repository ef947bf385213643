#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/View.h"

namespace booking {

// The booking-time panel of the order forms: a grey panel over the bottom of the key window
// with "确定时间" and a date-and-time picker ("zh_CN", no earliest date). `changed` hears the
// picker's value as "yyyy-MM-dd HH:mm" at once and after every turn; `confirmed` runs on
// "确定时间". The form decides what the confirmed time becomes and dismisses the panel.
//
//   timePanel_ = TimePanel::show([this](const std::string& time) { dateTime_ = time; },
//                                [this] { timeConfirmed(); });
//   timePanel_->dismiss();
//   timePanel_.reset();
class TimePanel : public ui::View {
  public:
    static constexpr double kHeight = 240;
    static constexpr const char* kFormat = "yyyy-MM-dd HH:mm";

    // Makes the panel and puts it on the key window; none without a key window.
    static std::shared_ptr<TimePanel> show(std::function<void(const std::string&)> changed,
                                           std::function<void()> confirmed);

    void dismiss();
    const std::shared_ptr<ui::DatePicker>& picker() const { return picker_; }
    // The picker's value as the forms write times.
    std::string pickedTime() const;

  protected:
    explicit TimePanel(const ui::Rect& frame);

  private:
    void build(double width);

    std::shared_ptr<ui::DatePicker> picker_;
    std::shared_ptr<ui::Button> confirmButton_;
    std::function<void(const std::string&)> changed_;
    std::function<void()> confirmed_;
};

}  // namespace booking
