/*
 * Declares the side menu's statistics record: fifteen text fields, each filled by the mapper from
 * the answer key of the same name and left absent when the answer lacks it or gives null.
 */
#pragma once

#include "models/ModelFields.h"

namespace models {

// Names must match the answer's keys exactly, case included, so they stay as spelled here;
// renaming one means it is never filled.
#define MENU_MODEL_FIELDS(F)       \
    F(Text, MonthAmount)           \
    F(Text, MonthcancelOrderCount) \
    F(Text, MonthorderCount)       \
    F(Text, OancelMoney)           \
    F(Text, OrderMoney)            \
    F(Text, UserBalance)           \
    F(Text, UserCancelOrderAmount) \
    F(Text, UserNotUsed)           \
    F(Text, UserOrderAmount)       \
    F(Text, UserUsed)              \
    F(Text, PU_NAME)               \
    F(Text, PU_PHONE)              \
    F(Text, PU_PHOTO)              \
    F(Text, MonthRealAmount)       \
    F(Text, RealAmount)

// The personal statistics of the side menu, with the prepaid balance.
struct MenuModel {
    ONDREL_MODEL_FIELDS(MenuModel, MENU_MODEL_FIELDS)
};

}  // namespace models
