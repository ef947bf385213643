#include "account/LeftTwoViewCell.h"

namespace account {

namespace {
constexpr double kGridInset = 10;
}  // namespace

std::shared_ptr<LeftTwoViewCell> LeftTwoViewCell::create(const std::string& reuseIdentifier) {
    return std::shared_ptr<LeftTwoViewCell>(new LeftTwoViewCell(reuseIdentifier));
}

// The count and amount labels of one series show the figures of the other series (the menu fills
// them so), so each caption names what its label shows: the `VH_` figures are the customer's
// totals, the `VHM_` figures this month's.
LeftTwoViewCell::LeftTwoViewCell(const std::string& reuseIdentifier)
    : CustomTableCell(reuseIdentifier), grid_(StatisticsGrid::create(3, 2)) {
    setBackgroundColor(ui::Color::clear());
    contentView()->addSubview(grid_);
    VHM_COUNT = grid_->addFigure("累计订单", 0, 0);
    VH_COUNT = grid_->addFigure("本月订单", 0, 1);
    VHM_MONEY = grid_->addFigure("累计金额", 1, 0);
    VH_MONEY = grid_->addFigure("本月金额", 1, 1);
    VH_CancelCount = grid_->addFigure("累计取消", 2, 0);
    VHM_CancelCount = grid_->addFigure("本月取消", 2, 1);
}

void LeftTwoViewCell::layoutSubviews() {
    CustomTableCell::layoutSubviews();
    ui::Rect content = contentView()->bounds();
    grid_->setFrame({kGridInset, kGridInset, content.width() - 2 * kGridInset,
                     content.height() - 2 * kGridInset});
}

}  // namespace account
