#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "models/Mapper.h"
#include "models/OrderDetailModel.h"
#include "ui/View.h"

namespace feestest {

// An order's detail record as the service's answer with these keys fills it.
inline models::OrderDetailModel order(const nlohmann::json& fields) {
    return models::Mapper::object<models::OrderDetailModel>(fields);
}

// Frames are computed from an unrounded row unit, so they are compared to within a rounding.
inline void expectFrame(const ui::View& view, const ui::Rect& frame) {
    const ui::Rect& actual = view.frame();
    EXPECT_NEAR(actual.x(), frame.x(), 1e-9) << actual;
    EXPECT_NEAR(actual.y(), frame.y(), 1e-9) << actual;
    EXPECT_NEAR(actual.width(), frame.width(), 1e-9) << actual;
    EXPECT_NEAR(actual.height(), frame.height(), 1e-9) << actual;
}

}  // namespace feestest
