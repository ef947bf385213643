/*
 * Declares the record filled from an order-detail answer: fifty text fields, one per answer key of
 * the same name. Every field is Text, so a number the server sends is kept as its decimal text (12
 * becomes "12") rather than parsed, while a boolean, a missing or a null key leaves the field
 * absent.
 */
#pragma once

#include "models/ModelFields.h"

namespace models {

// A line added here adds both the member and its entry in the field table, so Mapper and record()
// pick it up with no other change; each name becomes a member, so it must be a valid identifier
// and unique in the list.
#define ORDER_DETAIL_MODEL_FIELDS(F) \
    F(Text, O_CODE)                  \
    F(Text, O_SCORE)                 \
    F(Text, O_SERVICETYPE)           \
    F(Text, O_ORDERSTATUS)           \
    F(Text, B_SHORTNAME)             \
    F(Text, O_NAME)                  \
    F(Text, O_PHONE)                 \
    F(Text, D_NAME)                  \
    F(Text, D_MOBILE)                \
    F(Text, VL_NAME)                 \
    F(Text, O_CANCELTIME)            \
    F(Text, O_STARTTIME)             \
    F(Text, O_BOOKEDTIME)            \
    F(Text, O_BOOKEDTIMES)           \
    F(Text, O_COMPLETETIME)          \
    F(Text, O_BOOKINGADDRESS)        \
    F(Text, O_ORDERADDRESS)          \
    F(Text, O_STARTADDRESS)          \
    F(Text, O_ENDADDRESS)            \
    F(Text, O_AMOUNT)                \
    F(Text, O_PARKINGFEE)            \
    F(Text, O_STAYFEE)               \
    F(Text, O_LENGTH)                \
    F(Text, O_MILEAGE)               \
    F(Text, O_BASEFEE)               \
    F(Text, O_TIMEFEE)               \
    F(Text, O_MILEAGEFEE)            \
    F(Text, O_NIGHTSERVICEFEE)       \
    F(Text, O_IDLERUNFEE)            \
    F(Text, O_HIGHSPEEDFEE)          \
    F(Text, O_LONGFEE)               \
    F(Text, O_AGREEMENTPRICE)        \
    F(Text, O_ORDERMILEAGE)          \
    F(Text, O_ORDERLENGTH)           \
    F(Text, O_MEALSFEE)              \
    F(Text, O_OTHERCOSTS)            \
    F(Text, O_ISINCSTAYFEE)          \
    F(Text, O_ISINCMEALSFEE)         \
    F(Text, O_ISINCOTHERCOSTS)       \
    F(Text, VB_NAME)                 \
    F(Text, V_PLATES)                \
    F(Text, NVB_NAME)                \
    F(Text, NV_PLATES)               \
    F(Text, O_VLIDNAME)              \
    F(Text, O_BILLINGMODELSNAME)     \
    F(Text, O_BILLINGMODELS)         \
    F(Text, O_FACEVALUE)             \
    F(Text, O_ISSHOWCOUPON)          \
    F(Text, O_CANCELFEE)             \
    F(Text, O_COSTCENTER)

// The whole answer of an order-detail request; service type and status arrive as display texts.
struct OrderDetailModel {
    // Expands into the fifty members plus a static fieldTable(), built once on its first call,
    // that Mapper walks to fill them by name.
    ONDREL_MODEL_FIELDS(OrderDetailModel, ORDER_DETAIL_MODEL_FIELDS)
};

}  // namespace models
