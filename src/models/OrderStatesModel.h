#pragma once

#include <string>

#include "models/ModelFields.h"

namespace models {

#define ORDER_STATES_MODEL_FIELDS(F) \
    F(Text, Text)                    \
    F(Text, Value)                   \
    F(Text, imgurl)                  \
    F(Text, title)

// A service type offered in a city: `Text` and `Value` come from the server, `imgurl` (the
// local image of its button) and `title` from the home's own table.
struct OrderStatesModel {
    ONDREL_MODEL_FIELDS(OrderStatesModel, ORDER_STATES_MODEL_FIELDS)

    // A model of the home's own table: image and title set, the server's two fields empty.
    static OrderStatesModel initWithModel_andTitle(std::string imageName, std::string titleText) {
        OrderStatesModel model;
        model.Text = std::string();
        model.Value = std::string();
        model.imgurl = std::move(imageName);
        model.title = std::move(titleText);
        return model;
    }
};

}  // namespace models
