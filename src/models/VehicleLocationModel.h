/*
 * Declares the map vehicle record: nine text fields filled by key name, so even D_LAT and D_LONG
 * stay strings; a number sent for them is kept as its decimal text.
 */
#pragma once

#include "models/ModelFields.h"

namespace models {

#define VEHICLE_LOCATION_MODEL_FIELDS(F) \
    F(Text, D_LAT)                       \
    F(Text, D_LONG)                      \
    F(Text, D_NAME)                      \
    F(Text, D_PHOTO)                     \
    F(Text, D_SEX)                       \
    F(Text, D_WORKSTATUS)                \
    F(Text, D_MOBILE)                    \
    F(Text, B_ID)                        \
    F(Text, V_PLATES)

// A vehicle shown on a home map.
struct VehicleLocationModel {
    ONDREL_MODEL_FIELDS(VehicleLocationModel, VEHICLE_LOCATION_MODEL_FIELDS)
};

}  // namespace models
