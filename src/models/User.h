#pragma once

#include "models/ModelFields.h"

namespace models {

#define USER_FIELDS(F)  \
    F(Text, C_NAME)     \
    F(Text, C_MOBILE)   \
    F(Number, C_ID)     \
    F(Text, C_PASSWORD) \
    F(Text, C_EMALL)    \
    F(Text, CT_ID)      \
    F(Text, CT_NAME)    \
    F(Text, B_ID)       \
    F(Number, C_WHETHERAPPROVAL)

// The enterprise user of the enterprise login, kept by the session holder.
struct User {
    ONDREL_MODEL_FIELDS(User, USER_FIELDS)
};

}  // namespace models
