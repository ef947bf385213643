#pragma once

#include <memory>
#include <string>

#include "account/MunePersonCellDelegate.h"
#include "account/StatisticsGrid.h"
#include "common/CustomTableCell.h"
#include "models/MenuModel.h"
#include "ui/Button.h"

namespace account {

// The header of the personal side menu: a tap area with the avatar, the name and the phone, and
// below it the customer's order statistics. A tap on the tap area goes to the delegate; a tap
// elsewhere on the cell is the table's.
class MunePersonCell : public common::CustomTableCell {
  public:
    static std::shared_ptr<MunePersonCell> create(const std::string& reuseIdentifier = {});

    // Fills the header from the statistics; an empty model shows empty texts, fees of 0.00 and
    // the placeholder avatar.
    void setAllLableTestwith(const models::MenuModel& model);
    // The tap area's action.
    void gotoPersonInfor();

    void setSelected(bool selected, bool animated) override;
    using TableViewCell::setSelected;

    std::weak_ptr<MunePersonCellDelegate> delegate;

    std::shared_ptr<ui::Button> headerView;
    std::shared_ptr<ui::ImageView> headImg;
    std::shared_ptr<ui::Label> name;
    std::shared_ptr<ui::Label> Telphone;
    std::shared_ptr<ui::Label> allCount;
    std::shared_ptr<ui::Label> allFee;
    std::shared_ptr<ui::Label> acountCount;
    std::shared_ptr<ui::Label> acountFee;
    std::shared_ptr<ui::Label> cancelCount;
    std::shared_ptr<ui::Label> allcancelCount;
    std::shared_ptr<ui::Label> TheMonthTotalFee;
    std::shared_ptr<ui::Label> yearTotalFee;

  protected:
    explicit MunePersonCell(const std::string& reuseIdentifier);

    void layoutSubviews() override;

  private:
    void buildHeader();
    void buildStatistics();
    void showAvatar(const models::Text& photo);

    std::shared_ptr<StatisticsGrid> grid_;
};

}  // namespace account
