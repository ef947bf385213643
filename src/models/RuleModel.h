#pragma once

#include "models/ModelFields.h"

namespace models {

#define RULE_MODEL_FIELDS(F) \
    F(Number, VL_ID)         \
    F(Number, CT_ID)         \
    F(Text, CRD_BASEPRICE)   \
    F(Text, CR_MILEAGEPRICE) \
    F(Text, CR_TIMEPRICE)    \
    F(Text, CR_IDLERUNFEE)   \
    F(Number, VL_LEVEL)      \
    F(Text, VL_LOGO)         \
    F(Text, VL_NAME)

// A vehicle level with the billing rule of its city.
struct RuleModel {
    ONDREL_MODEL_FIELDS(RuleModel, RULE_MODEL_FIELDS)
};

}  // namespace models
