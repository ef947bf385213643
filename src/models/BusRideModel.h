#pragma once

#include "models/ModelFields.h"

namespace models {

#define BUS_RIDE_MODEL_FIELDS(F) \
    F(Number, FC_ID)             \
    F(Text, FC_USERNAME)         \
    F(Text, FC_PHONE)            \
    F(Number, FC_TYPE)

// A frequent contact: a rider (FC_TYPE 1) or an approver (FC_TYPE 2).
struct BusRideModel {
    ONDREL_MODEL_FIELDS(BusRideModel, BUS_RIDE_MODEL_FIELDS)
};

}  // namespace models
