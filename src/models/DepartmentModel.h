#pragma once

#include "models/ModelFields.h"

namespace models {

#define DEPARTMENT_MODEL_FIELDS(F) F(Text, BD_NAME)

// A department of a business (kept for completeness; nothing reads it yet).
struct DepartmentModel {
    ONDREL_MODEL_FIELDS(DepartmentModel, DEPARTMENT_MODEL_FIELDS)
};

}  // namespace models
