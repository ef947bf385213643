#pragma once

#include "models/ModelFields.h"

namespace models {

#define MANAGE_PERSON_MODEL_FIELDS(F) \
    F(Text, FC_ID)                    \
    F(Text, FC_PHONE)                 \
    F(Text, FC_TYPE)                  \
    F(Text, FC_USERNAME)

// A frequent contact of the personal edition. Unlike the enterprise contact (BusRideModel) every
// field is text: the id and the type ("1" is a rider) arrive as the service's numbers, as text.
struct ManagePersonModel {
    ONDREL_MODEL_FIELDS(ManagePersonModel, MANAGE_PERSON_MODEL_FIELDS)
};

}  // namespace models
