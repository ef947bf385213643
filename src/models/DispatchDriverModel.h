#pragma once

#include "models/ModelFields.h"

namespace models {

#define DISPATCH_DRIVER_MODEL_FIELDS(F) \
    F(Text, D_NAME)                     \
    F(Text, V_PLATES)                   \
    F(Text, VB_NAME)                    \
    F(Text, D_MOBILE)

// The driver and vehicle that took a newly posted order (`Br_Driver` of the wait answer).
struct DispatchDriverModel {
    ONDREL_MODEL_FIELDS(DispatchDriverModel, DISPATCH_DRIVER_MODEL_FIELDS)
};

}  // namespace models
