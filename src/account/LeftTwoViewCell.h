#pragma once

#include <memory>
#include <string>

#include "account/StatisticsGrid.h"
#include "common/CustomTableCell.h"

namespace account {

// The statistics row of the enterprise side menu: six figures in three rows (orders, amounts,
// cancellations) of two columns (all time, this month).
class LeftTwoViewCell : public common::CustomTableCell {
  public:
    static std::shared_ptr<LeftTwoViewCell> create(const std::string& reuseIdentifier = {});

    std::shared_ptr<ui::Label> VHM_COUNT;
    std::shared_ptr<ui::Label> VH_COUNT;
    std::shared_ptr<ui::Label> VHM_MONEY;
    std::shared_ptr<ui::Label> VH_MONEY;
    std::shared_ptr<ui::Label> VHM_CancelCount;
    std::shared_ptr<ui::Label> VH_CancelCount;

  protected:
    explicit LeftTwoViewCell(const std::string& reuseIdentifier);

    void layoutSubviews() override;

  private:
    std::shared_ptr<StatisticsGrid> grid_;
};

}  // namespace account
