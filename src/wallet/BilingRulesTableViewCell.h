#pragma once

#include <memory>
#include <string>

#include "common/CustomTableCell.h"
#include "models/DevoteModel.h"

namespace wallet {

// A row of the gift-rule table: the prepaid amount on the left, under "预存金额(元)", and the gift
// on the right, under "赠送金额(元)", both green and exactly as the rule writes them.
class BilingRulesTableViewCell : public common::CustomTableCell {
  public:
    static constexpr const char* kReuseIdentifier = "cell";

    static std::shared_ptr<BilingRulesTableViewCell> create(
        const std::string& reuseIdentifier = kReuseIdentifier);

    void updateDataWithModel(const models::DevoteModel& model);

    std::shared_ptr<ui::Label> chargeMoney;
    std::shared_ptr<ui::Label> devoteMoney;

  protected:
    explicit BilingRulesTableViewCell(const std::string& reuseIdentifier);

    void layoutSubviews() override;
};

}  // namespace wallet
