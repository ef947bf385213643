#pragma once

#include "models/ModelFields.h"

namespace models {

#define OWN_DATA_MODEL_FIELDS(F) \
    F(Number, D_ID)              \
    F(Number, V_ID)              \
    F(Number, VL_ID)             \
    F(Text, VL_NAME)             \
    F(Text, V_CAPACITY)          \
    F(Text, D_WORKSTATUS)        \
    F(Text, O_BOOKEDTIME)        \
    F(Text, V_COLOR)             \
    F(Text, V_PLATES)

// A vehicle of the company's own fleet, as the vehicle list shows it. `D_WORKSTATUS` is the
// state as a display text ("下线" when off line); `V_CAPACITY` may be empty.
struct OwnDataModel {
    ONDREL_MODEL_FIELDS(OwnDataModel, OWN_DATA_MODEL_FIELDS)

    // The vehicle the list has marked; the service never sends it.
    bool chooiceType = false;
};

}  // namespace models
