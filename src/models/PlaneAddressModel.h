#pragma once

#include "models/ModelFields.h"

namespace models {

#define PLANE_ADDRESS_MODEL_FIELDS(F) \
    F(Text, CT_ID)                    \
    F(Text, CT_NAME)                  \
    F(Text, TS_ID)                    \
    F(Text, TS_MACHINESTATIONNAME)    \
    F(Text, TS_MACHINESTATIONTYPE)    \
    F(Text, TS_STATIONADDRESS)        \
    F(Text, TS_STATIONLAT)            \
    F(Text, TS_STATIONLONG)

// An airport or railway station of a city. Every field is text, the ids and the coordinate too,
// since they travel on as text.
struct PlaneAddressModel {
    ONDREL_MODEL_FIELDS(PlaneAddressModel, PLANE_ADDRESS_MODEL_FIELDS)
};

}  // namespace models
