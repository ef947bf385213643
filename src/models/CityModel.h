#pragma once

#include "models/ModelFields.h"

namespace models {

#define CITY_MODEL_FIELDS(F) \
    F(Number, CT_ID)         \
    F(Text, CT_NAME)         \
    F(Number, CT_SERVICESTATUS)

// A city where the service runs. Its service status is kept as sent but read by nobody: every
// city the service lists can be chosen alike.
struct CityModel {
    ONDREL_MODEL_FIELDS(CityModel, CITY_MODEL_FIELDS)
};

}  // namespace models
