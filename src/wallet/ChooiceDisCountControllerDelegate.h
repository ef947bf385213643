#pragma once

#include "models/ModelFields.h"

namespace wallet {

// Told which coupon the person chose for the order: the coupon's face value, type name, id and
// condition amount, each as the service wrote it (absent when it left the key out).
class ChooiceDisCountControllerDelegate {
  public:
    virtual ~ChooiceDisCountControllerDelegate() = default;

    virtual void loadReturnText_AndDisCountType_AndDisCountPVD_ID_andConditon(
        const models::Text& faceValue, const models::Text& presentation,
        const models::Text& couponId, const models::Text& conditionAmount) = 0;
};

}  // namespace wallet
