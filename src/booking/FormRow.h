#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Control.h"
#include "ui/Label.h"
#include "ui/TextField.h"

namespace booking {

// One white row of an order form, 44 high and as wide as the form, with its 20 x 20 icon at
// (10, 12) and its content from x 40: labels, a text field, and the "rectangle" arrow at the
// right edge of the rows that open a chooser. A tap anywhere on the row (outside a text field)
// runs `onTap`.
//
//   auto rider = FormRow::create(width, "icon_chengcheren");
//   auto name = rider->addLabel(40, 70);
//   rider->addArrow();
//   rider->onTap([this] { openRiderChooser(); });
class FormRow : public ui::Control {
  public:
    static constexpr double kHeight = 44;
    static constexpr double kContentX = 40;

    static std::shared_ptr<FormRow> create(double width, const std::string& icon);

    // A label of `width` at `x`; the row's own tap goes through it.
    std::shared_ptr<ui::Label> addLabel(double x, double width, const std::string& text = {});
    // A text field over the whole content width.
    std::shared_ptr<ui::TextField> addField(const std::string& placeholder);
    void addArrow();
    void onTap(std::function<void()> tapped);

  protected:
    explicit FormRow(double width);

  private:
    std::function<void()> tapped_;
};

}  // namespace booking
