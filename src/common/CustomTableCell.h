#pragma once

#include <memory>
#include <string>

#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableViewCell.h"

namespace common {

// The common ground of the application's own cells: views placed in the content view by the
// cell itself rather than by the standard styles, which stay empty.
class CustomTableCell : public ui::TableViewCell {
  protected:
    explicit CustomTableCell(const std::string& reuseIdentifier);

    // A label in the content view, one line, truncated at the end.
    std::shared_ptr<ui::Label> addLabel(double fontSize, const ui::Color& color,
                                        ui::TextAlignment alignment = ui::TextAlignment::Left);
    // An image view in the content view that fits its image without distorting it.
    std::shared_ptr<ui::ImageView> addImageView();

    // A column of the content view from `x`, `width` wide, over its whole height.
    ui::Rect column(double x, double width) const;
    // A square of `side` at `x`, centred vertically in the content view.
    ui::Rect centredSquare(double x, double side) const;
    // The content view's width less `x` and the right margin.
    double widthFrom(double x) const;

    static constexpr double kMargin = 15;
};

}  // namespace common
