#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "models/ModelFields.h"

namespace models {

// Turns answers of the service into models by property name. For each key of a JSON dictionary
// that names a field (exactly, case included): a text field takes a text, or a number as its
// decimal text; a number field takes a number, or a text that reads wholly as a number; int and
// double fields take the value's integer or floating value; a dictionary field takes a
// dictionary as it is; a nested record takes a dictionary and a list of records an array, each
// record filled by this same rule. Null, a missing key or a value of an unusable kind leaves the
// field unset (an absent text stays absent: it never reads "(null)"); keys without a field are
// ignored.
class Mapper {
  public:
    Mapper() = delete;

    template <class Model>
    static Model object(const nlohmann::json& dictionary) {
        Model model;
        fill(model, dictionary);
        return model;
    }
    // An absent value (a key the answer lacks) gives an empty model.
    template <class Model>
    static Model object(const nlohmann::json* dictionary) {
        return dictionary ? object<Model>(*dictionary) : Model();
    }
    template <class Model>
    static Model object(const std::optional<nlohmann::json>& answer) {
        return answer ? object<Model>(*answer) : Model();
    }

    // One model per dictionary of the array; anything that is not an array gives no models, and
    // elements that are not dictionaries are skipped.
    template <class Model>
    static std::vector<Model> list(const nlohmann::json& array) {
        List<Model> models;
        FieldFilling::assign(models, array, 0);
        return models;
    }

    template <class Model>
    static void fill(Model& model, const nlohmann::json& dictionary) {
        FieldFilling::fill(model, dictionary, 0);
    }
};

}  // namespace models
