#pragma once

#include <optional>
#include <string>

#include "models/AmountModel.h"

namespace booking {

// The estimate and route values that travel from an order form on to the dispatch screen, which
// shows them on its fee card (the enterprise orders pass through the reason step on the way).
// The own-fleet road has no estimate: all stay absent there.
//
//   values.takeEstimate(amount, estimate->total());
//   values.handTo(*dispatch);                     // any screen with the ten route and fee values
//   dispatch->O_SERVICETYPE = values.O_SERVICETYPE;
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

    // The fees of an estimate answer, and its total as `O_Amount`.
    void takeEstimate(const models::AmountModel& amount, std::optional<std::string> total) {
        O_Amount = std::move(total);
        OvermileFee = amount.OvermileFee;
        OvertimeFee = amount.OvertimeFee;
        BackFee = amount.BackFee;
        NightFee = amount.NightFee;
        BaseFee = amount.BaseFee;
        BaseTime = amount.BaseTime;
        BaseMile = amount.BaseMile;
    }

    // The route's figures, the total and the fees, onto the screen that shows them. The service
    // type goes under the edition's own name, so the caller hands it on.
    template <class Screen>
    void handTo(Screen& screen) const {
        screen.distance = distance;
        screen.duration = duration;
        screen.O_Amount = O_Amount;
        screen.BaseFee = BaseFee;
        screen.OvertimeFee = OvertimeFee;
        screen.OvermileFee = OvermileFee;
        screen.BaseMile = BaseMile;
        screen.BaseTime = BaseTime;
        screen.BackFee = BackFee;
        screen.NightFee = NightFee;
    }
};

}  // namespace booking
