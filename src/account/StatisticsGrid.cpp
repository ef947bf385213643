/*
 * Lays out labelled figures in a grid of equal cells: addFigure creates a bold value label and a
 * smaller caption, records the cell they belong to and asks for layout, and layoutSubviews divides
 * the bounds by the row and column counts and stacks each value over its caption in its cell.
 */
#include "account/StatisticsGrid.h"

#include <algorithm>

namespace account {

namespace {
constexpr double kValueHeight = 24;
constexpr double kCaptionHeight = 16;
constexpr double kValueFontSize = 17;
constexpr double kCaptionFontSize = 12;
constexpr double kCornerRadius = 8;
}  // namespace

std::shared_ptr<StatisticsGrid> StatisticsGrid::create(int rows, int columns) {
    return std::shared_ptr<StatisticsGrid>(new StatisticsGrid(rows, columns));
}

StatisticsGrid::StatisticsGrid(int rows, int columns)
    : rows_(std::max(1, rows)), columns_(std::max(1, columns)) {
    setBackgroundColor(ui::Color::white(0.12));
    setCornerRadius(kCornerRadius);
}

std::shared_ptr<ui::Label> StatisticsGrid::addFigure(const std::string& caption, int row,
                                                     int column) {
    auto value = ui::Label::create();
    value->setFont(ui::Font::boldSystem(kValueFontSize));
    value->setTextColor(ui::Color::white());
    value->setTextAlignment(ui::TextAlignment::Center);
    auto captionLabel = ui::Label::create(caption);
    captionLabel->setFont(ui::Font::system(kCaptionFontSize));
    captionLabel->setTextColor(ui::Color::white(0.75));
    captionLabel->setTextAlignment(ui::TextAlignment::Center);
    addSubview(value);
    addSubview(captionLabel);
    // The cell is kept as given; it is not checked against the grid's size.
    figures_.push_back({value, captionLabel, row, column});
    setNeedsLayout();
    return value;
}

void StatisticsGrid::layoutSubviews() {
    ui::Rect area = bounds();
    double cellWidth = area.width() / columns_;
    double cellHeight = area.height() / rows_;
    // The 40-point value-and-caption block is centred: in a 100-point cell it starts 30 down, (100
    // − 24 − 16) / 2; in a cell under 40 points it starts at the top.
    double blockTop = std::max(0.0, (cellHeight - kValueHeight - kCaptionHeight) / 2);
    for (const auto& figure : figures_) {
        double x = figure.column * cellWidth;
        double y = figure.row * cellHeight + blockTop;
        figure.value->setFrame({x, y, cellWidth, kValueHeight});
        figure.caption->setFrame({x, y + kValueHeight, cellWidth, kCaptionHeight});
    }
}

}  // namespace account
