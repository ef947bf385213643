#pragma once

#include "models/ModelFields.h"

namespace models {

#define DEVOTE_MODEL_FIELDS(F) \
    F(Int, PRS_ID)             \
    F(Text, PRS_GIFTAMOUNT)    \
    F(Text, PRS_WHETHERTOGIVEAWAY)

// One gift rule of the recharge ("PersonalUser/GetPresetruleSetting"): from `PRS_GIFTAMOUNT` yuan
// on, `PRS_WHETHERTOGIVEAWAY` yuan are given per full multiple of it. A number in the answer
// becomes its decimal text.
struct DevoteModel {
    ONDREL_MODEL_FIELDS(DevoteModel, DEVOTE_MODEL_FIELDS)
};

}  // namespace models
