/*
 * Gives cell subclasses helpers that add a label or an image view to the content view and that
 * compute frames from the content view's current bounds. The frame helpers read the bounds when
 * called, so subclasses call them in layoutSubviews after the base layout.
 */
#include "common/CustomTableCell.h"

#include <algorithm>

namespace common {

CustomTableCell::CustomTableCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {}

std::shared_ptr<ui::Label> CustomTableCell::addLabel(double fontSize, const ui::Color& color,
                                                     ui::TextAlignment alignment) {
    auto label = ui::Label::create();
    label->setFont(ui::Font::system(fontSize));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    contentView()->addSubview(label);
    return label;
}

std::shared_ptr<ui::ImageView> CustomTableCell::addImageView() {
    auto image = ui::ImageView::create();
    image->setContentMode(ui::ContentMode::AspectFit);
    contentView()->addSubview(image);
    return image;
}

ui::Rect CustomTableCell::column(double x, double width) const {
    // A negative width is clamped to 0; the column always spans the full content height.
    return {x, 0, std::max(0.0, width), contentView()->bounds().height()};
}

ui::Rect CustomTableCell::centredSquare(double x, double side) const {
    // For a content height of 44 and a side of 30, top is 7; a side taller than the content gives
    // a negative top.
    double top = (contentView()->bounds().height() - side) / 2;
    return {x, top, side, side};
}

double CustomTableCell::widthFrom(double x) const {
    // For a width of 320 and x = 175, the result is 320 - 175 - 15 = 130; the result never drops
    // below 0.
    return std::max(0.0, contentView()->bounds().width() - x - kMargin);
}

}  // namespace common
