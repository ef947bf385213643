#pragma once

#include "models/ModelFields.h"

namespace models {

#define BRSNUESS_MODEL_FIELDS(F) \
    F(Text, B_SHORTNAME)         \
    F(Text, B_BUSINESSMAN)       \
    F(Text, BD_NAME)

// The enterprise business of the enterprise login, with its department name.
struct BrsnuessModel {
    ONDREL_MODEL_FIELDS(BrsnuessModel, BRSNUESS_MODEL_FIELDS)
};

}  // namespace models
