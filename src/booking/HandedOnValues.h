#pragma once

#include <optional>
#include <string>

#include "models/AmountModel.h"

namespace booking {

// The estimate and route values that travel from an order form through the reason step to the
// dispatch screen, which shows them on its fee card. The own-fleet road has no estimate: all
// stay absent there.
struct HandedOnValues {
    std::optional<std::string> O_SERVICETYPE;
    std::optional<std::string> VL_ID;
    std::optional<std::string> distance;
    std::optional<std::string> duration;
    std::optional<std::string> O_Amount;
    std::optional<std::string> OvermileFee;
    std::optional<std::string> OvertimeFee;
    std::optional<std::string> BackFee;
    std::optional<std::string> NightFee;
    std::optional<std::string> BaseFee;
    std::optional<std::string> BaseTime;
    std::optional<std::string> BaseMile;

    // `O_Amount` and the fees from an estimate answer.
    void takeEstimate(const models::AmountModel& amount) {
        O_Amount = amount.O_AMOUNT;
        OvermileFee = amount.OvermileFee;
        OvertimeFee = amount.OvertimeFee;
        BackFee = amount.BackFee;
        NightFee = amount.NightFee;
        BaseFee = amount.BaseFee;
        BaseTime = amount.BaseTime;
        BaseMile = amount.BaseMile;
    }
};

}  // namespace booking
