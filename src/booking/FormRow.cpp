/*
 * Builds a form row as a control whose whole area is tappable. `create` adds the icon, and the
 * added labels and arrow have interaction turned off so that touches fall through to the row.
 * `onTap` sets the single action that the row's touch-up handler runs.
 */
#include "booking/FormRow.h"

#include <utility>

#include "ui/ImageView.h"

namespace booking {

namespace {
constexpr double kIconSide = 20;
constexpr double kArrowWidth = 30;
}  // namespace

std::shared_ptr<FormRow> FormRow::create(double width, const std::string& icon) {
    auto row = std::shared_ptr<FormRow>(new FormRow(width));
    auto iconView = ui::ImageView::create(ui::Image::named(icon));
    iconView->setFrame({10, 12, kIconSide, kIconSide});
    iconView->setUserInteractionEnabled(false);
    row->addSubview(iconView);
    return row;
}

FormRow::FormRow(double width) : ui::Control({0, 0, width, kHeight}) {
    setBackgroundColor(ui::Color::white());
    // The handler is attached once and reads `tapped_` only when a tap happens. A later `onTap`
    // therefore replaces the previous action, and with no action set a tap does nothing.
    addTarget(ui::ControlEvent::TouchUpInside, [this](ui::Control&) {
        if (tapped_) {
            tapped_();
        }
    });
}

std::shared_ptr<ui::Label> FormRow::addLabel(double x, double width, const std::string& text) {
    auto label = ui::Label::create(text, {x, 0, width, kHeight});
    label->setUserInteractionEnabled(false);
    addSubview(label);
    return label;
}

std::shared_ptr<ui::TextField> FormRow::addField(const std::string& placeholder) {
    // The field keeps interaction on, so taps on it go to the field and not to the row. It spans
    // from x 40 to the right edge: a row 320 wide gives a field 280 wide.
    auto field = ui::TextField::create({kContentX, 0, frame().width() - kContentX, kHeight});
    field->setPlaceholder(placeholder);
    addSubview(field);
    return field;
}

void FormRow::addArrow() {
    auto arrow = ui::ImageView::create(ui::Image::named("rectangle"));
    arrow->setFrame({frame().width() - kArrowWidth, 0, kArrowWidth, kHeight});
    arrow->setContentMode(ui::ContentMode::Center);
    arrow->setUserInteractionEnabled(false);
    addSubview(arrow);
}

void FormRow::onTap(std::function<void()> tapped) {
    tapped_ = std::move(tapped);
}

}  // namespace booking
