#pragma once

#include "models/ModelFields.h"

namespace models {

#define COUNCT_MODEL_FIELDS(F)         \
    F(Text, PVD_EFFECTIVESTARTINGTIME) \
    F(Text, PVD_ENDTIME)               \
    F(Text, PVD_FACEVALUE)             \
    F(Text, PVD_ID)                    \
    F(Text, PVD_IDENTIFYINGCODE)       \
    F(Text, PVD_STATE)                 \
    F(Text, PVD_USAGETIME)             \
    F(Text, PV_ID)                     \
    F(Text, PV_INSTRUCTIONS)           \
    F(Text, PV_PRESENTATION)           \
    F(Text, PV_THECONDITIONS)          \
    F(Text, PV_CONDITIONAMOUNT)

// One coupon issued to a personal customer, a row of the coupon answers' "aaData". Every field is
// a text; a number in the answer becomes its decimal text. `PVD_STATE` is "2" unused, "3" used,
// "4" expired.
struct CounctModel {
    ONDREL_MODEL_FIELDS(CounctModel, COUNCT_MODEL_FIELDS)
};

}  // namespace models
