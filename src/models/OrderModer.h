#pragma once

#include "models/ModelFields.h"

namespace models {

#define ORDER_MODER_FIELDS(F) \
    F(Number, O_ID)           \
    F(Text, O_CODE)           \
    F(Text, O_SERVICETYPE)    \
    F(Text, O_ORDERSTATUS)    \
    F(Text, O_BOOKEDTIME)     \
    F(Text, O_BOOKINGADDRESS) \
    F(Text, O_ORDERADDRESS)   \
    F(Text, O_STARTTIME)      \
    F(Text, O_STARTADDRESS)   \
    F(Text, O_ENDTIME)        \
    F(Text, O_ENDADDRESS)     \
    F(Text, O_AMOUNT)

// One order of the order lists ("当前行程", "历史行程"): what a row shows, and the id and texts
// that its detail screen is opened with. The service type and state come as display texts.
struct OrderModer {
    ONDREL_MODEL_FIELDS(OrderModer, ORDER_MODER_FIELDS)
};

}  // namespace models
