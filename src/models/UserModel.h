#pragma once

#include "models/ModelFields.h"

namespace models {

#define USER_MODEL_FIELDS(F) \
    F(Text, Code)            \
    F(Text, Message)         \
    F(Text, PU_ID)           \
    F(Text, PU_NAME)         \
    F(Text, PU_PHOTO)        \
    F(Text, PU_PHONE)        \
    F(Text, lrId)            \
    F(Text, PU_SEX)          \
    F(Text, C_EMALL)         \
    F(Text, PU_AGEGROUP)

// The personal user of the personal login, kept by the session holder.
struct UserModel {
    ONDREL_MODEL_FIELDS(UserModel, USER_MODEL_FIELDS)
};

}  // namespace models
