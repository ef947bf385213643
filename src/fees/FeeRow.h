#pragma once

#include <string>

#include "fees/FeeText.h"
#include "models/OrderDetailModel.h"

namespace fees {

// One row of a fee card: its caption on the left and, on the right, the order's field written
// the way the row shows it (an amount after "¥" unless the row says otherwise).
struct FeeRow {
    using Field = models::Text models::OrderDetailModel::*;
    using Writing = std::string (*)(const models::Text&);

    std::string caption;
    Field field;
    Writing writing = &FeeText::yuan;

    std::string value(const models::OrderDetailModel& order) const { return writing(order.*field); }
};

}  // namespace fees
