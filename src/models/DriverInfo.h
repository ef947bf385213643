#pragma once

#include "models/ModelFields.h"

namespace models {

#define DRIVER_INFO_FIELDS(F) \
    F(Int, VH_COUNT)          \
    F(Int, VHM_COUNT)         \
    F(Double, VH_AMOUNT)      \
    F(Double, VHM_AMOUNT)     \
    F(Int, VH_CancelCount)    \
    F(Int, VHM_CancelCount)

// The enterprise order statistics of the side menu, in two series.
struct DriverInfo {
    ONDREL_MODEL_FIELDS(DriverInfo, DRIVER_INFO_FIELDS)
};

}  // namespace models
