#pragma once

#include "models/ModelFields.h"

namespace models {

#define DRIVER_MODEL_FIELDS(F) \
    F(Number, D_ID)            \
    F(Number, V_ID)            \
    F(Text, D_NAME)            \
    F(Text, D_MOBILE)          \
    F(Text, D_WORKSTATUS)      \
    F(Number, WORKSTATUS)      \
    F(Text, O_BOOKEDTIME)

// A driver of the company's own fleet, as the driver chooser lists it. `D_WORKSTATUS` is the
// state as a display text ("下线" when off line).
struct DriverModel {
    ONDREL_MODEL_FIELDS(DriverModel, DRIVER_MODEL_FIELDS)

    // The row the chooser has marked; the service never sends it.
    bool chooiceType = false;
};

}  // namespace models
