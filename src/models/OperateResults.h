#pragma once

#include "models/ModelFields.h"

namespace models {

#define OPERATE_RESULTS_FIELDS(F) \
    F(Number, Code)               \
    F(Text, Message)

// The result of a password change.
struct OperateResults {
    ONDREL_MODEL_FIELDS(OperateResults, OPERATE_RESULTS_FIELDS)
};

}  // namespace models
