#pragma once

#include <memory>
#include <string>

#include "foundation/DateFormatter.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/View.h"

namespace places {

// The flight chooser's time panel: a grey strip across the bottom of the window with a date and
// time picker (zh_CN, starting now, no limits) and the "确定时间" button. It only lays them out;
// the chooser wires the button and the picker's changes.
class FlightTimePanel : public ui::View {
  public:
    static constexpr double kHeight = 240;

    // A panel for a window of `windowSize`.
    static std::shared_ptr<FlightTimePanel> create(ui::Size windowSize);

    const std::shared_ptr<ui::DatePicker>& datePicker() const { return datePicker_; }
    const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

    // The picker's value written "yyyy-MM-dd HH:mm".
    std::string pickedTime() const;

  protected:
    explicit FlightTimePanel(const ui::Rect& frame);

  private:
    void build();

    std::shared_ptr<ui::DatePicker> datePicker_;
    std::shared_ptr<ui::Button> confirmButton_;
    foundation::DateFormatter formatter_;
};

}  // namespace places
