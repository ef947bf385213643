#pragma once

#include "models/ModelFields.h"

namespace models {

#define DRIVER_LIST_MODEL_FIELDS(F) \
    F(Number, B_ID)                 \
    F(Text, D_LAT)                  \
    F(Text, D_LONG)                 \
    F(Text, D_MOBILE)               \
    F(Text, D_NAME)                 \
    F(Text, D_SEX)                  \
    F(Number, D_WORKSTATUS)         \
    F(Text, V_PLATES)               \
    F(Text, V_COLOR)                \
    F(Text, D_PHOTO)

// A driver of a business (kept for completeness; nothing reads it yet).
struct DriverListModel {
    ONDREL_MODEL_FIELDS(DriverListModel, DRIVER_LIST_MODEL_FIELDS)
};

}  // namespace models
