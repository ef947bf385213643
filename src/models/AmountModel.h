/*
 * Declares the fee estimate record, where every fee and base figure is kept as text.
 */
#pragma once

#include "models/ModelFields.h"

namespace models {

// Each entry is a text property filled from the answer key of the same name.
#define AMOUNT_MODEL_FIELDS(F) \
    F(Text, BaseFee)           \
    F(Text, OvertimeFee)       \
    F(Text, OvermileFee)       \
    F(Text, BackFee)           \
    F(Text, NightFee)          \
    F(Text, BaseTime)          \
    F(Text, BaseMile)          \
    F(Text, PO_AMOUNT)         \
    F(Text, O_AMOUNT)

// A fee estimate.
struct AmountModel {
    ONDREL_MODEL_FIELDS(AmountModel, AMOUNT_MODEL_FIELDS)
};

}  // namespace models
