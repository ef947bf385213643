/*
 * Builds a white fee table as a view. `create` splits the frame's width evenly among the columns,
 * adds each column's title, unit and value labels, then draws the lines. `setValues` and `reset`
 * rewrite only the value labels, which `values_` keeps in column order.
 */
#include "booking/FeeColumns.h"

#include <utility>

#include "ui/Font.h"

namespace booking {

namespace {
constexpr double kTitleHeight = 20;
constexpr double kValueGap = 10;

std::shared_ptr<ui::Label> centredGreyLabel(const std::string& text, const ui::Rect& frame,
                                            double fontSize) {
    auto label = ui::Label::create(text, frame);
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setTextColor(ui::Color::gray(0.5));
    label->setFont(ui::Font::system(fontSize));
    return label;
}
}  // namespace

std::vector<FeeColumns::Column> FeeColumns::onCallColumns() {
    return {{"基础费", "(元)"}, {"超时费", "(元/分钟)"}, {"超里程费", "(元/公里)"}};
}

std::vector<FeeColumns::Column> FeeColumns::hourlyColumns() {
    return {{"基础费", "(元)"}, {"超时费", "(元/小时)"}, {"超里程费", "(元/公里)"}};
}

std::vector<FeeColumns::Column> FeeColumns::withEmptyReturnColumns() {
    auto columns = hourlyColumns();
    columns.push_back({"返空费", "(元/公里)"});
    return columns;
}

std::shared_ptr<FeeColumns> FeeColumns::create(const ui::Rect& frame, std::vector<Column> columns) {
    auto fees = std::shared_ptr<FeeColumns>(new FeeColumns(frame));
    // The width is shared evenly: a 300-wide frame with three columns gives columns 100 wide. An
    // empty list gives width 0, no labels and only the middle line.
    double columnWidth = columns.empty() ? 0 : frame.width() / static_cast<double>(columns.size());
    for (std::size_t index = 0; index < columns.size(); ++index) {
        fees->addColumn(columns[index], static_cast<int>(index), columnWidth);
    }
    fees->addLines(columns.size(), columnWidth);
    return fees;
}

FeeColumns::FeeColumns(const ui::Rect& frame) : ui::View(frame) {
    setBackgroundColor(ui::Color::white());
}

void FeeColumns::addColumn(const Column& column, int index, double columnWidth) {
    double left = index * columnWidth;
    // The title fills y 0 to 20 and the unit y 20 to 40, while the value sits 10 below the middle
    // line. With a frame 100 high, the value starts at y 60.
    double half = frame().height() / 2;
    addSubview(centredGreyLabel(column.title, {left, 0, columnWidth, kTitleHeight}, 17));
    addSubview(centredGreyLabel(column.unit, {left, kTitleHeight, columnWidth, kTitleHeight}, 15));
    auto value = centredGreyLabel("0", {left, half + kValueGap, columnWidth, kTitleHeight}, 15);
    addSubview(value);
    values_.push_back(std::move(value));
}

void FeeColumns::addLines(std::size_t columns, double columnWidth) {
    auto grey = ui::Color::lightGray();
    auto middle = ui::View::create({0, frame().height() / 2, frame().width(), 1});
    middle->setBackgroundColor(grey);
    addSubview(middle);
    // Dividers start at index 1 so that none is drawn on the left edge. With three columns 100
    // wide, the lines fall at x 100 and x 200.
    for (std::size_t index = 1; index < columns; ++index) {
        auto divider = ui::View::create({index * columnWidth, 0, 1, frame().height()});
        divider->setBackgroundColor(grey);
        addSubview(divider);
    }
}

void FeeColumns::setValues(const std::vector<std::optional<std::string>>& values) {
    for (std::size_t index = 0; index < values_.size(); ++index) {
        // Values beyond the number of columns are ignored. A column with no value, or an absent
        // one, shows empty text, unlike `reset`, which shows "0".
        values_[index]->setText(index < values.size() ? values[index].value_or("") : "");
    }
}

void FeeColumns::reset() {
    for (const auto& value : values_) {
        value->setText("0");
    }
}

}  // namespace booking
