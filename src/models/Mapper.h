#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "models/ModelFields.h"

namespace models {

// Turns answers of the service into models by property name. For each key of a JSON dictionary
// that names a field (exactly, case included): a text field takes a text, or a number as its
// decimal text; a number field takes a number, or a text that reads wholly as a number; int and
// double fields take the value's integer or floating value. Null, a missing key or a value of
// an unusable kind leaves the field unset; keys without a field are ignored.
class Mapper {
  public:
    Mapper() = delete;

    template <class Model>
    static Model object(const nlohmann::json& dictionary) {
        Model model;
        fill(model, dictionary);
        return model;
    }

    // One model per dictionary of the array; anything that is not an array gives no models, and
    // elements that are not dictionaries are skipped.
    template <class Model>
    static std::vector<Model> list(const nlohmann::json& array) {
        std::vector<Model> models;
        if (!array.is_array()) {
            return models;
        }
        models.reserve(array.size());
        for (const auto& element : array) {
            if (element.is_object()) {
                models.push_back(object<Model>(element));
            }
        }
        return models;
    }

    template <class Model>
    static void fill(Model& model, const nlohmann::json& dictionary) {
        if (!dictionary.is_object()) {
            return;
        }
        const auto& index = fieldIndex<Model>();
        for (const auto& [key, value] : dictionary.items()) {
            auto found = index.find(key);
            if (found == index.end()) {
                continue;
            }
            std::visit([&, &value = value](auto member) { assign(model.*member, value); },
                       found->second);
        }
    }

  private:
    template <class Model>
    using Index = std::unordered_map<std::string_view, typename FieldRef<Model>::Member>;

    template <class Model>
    static const Index<Model>& fieldIndex() {
        static const Index<Model> index = [] {
            Index<Model> built;
            for (const auto& field : Model::fieldTable()) {
                built.emplace(field.name, field.member);
            }
            return built;
        }();
        return index;
    }

    static void assign(Text& field, const nlohmann::json& value);
    static void assign(Number& field, const nlohmann::json& value);
    static void assign(int& field, const nlohmann::json& value);
    static void assign(double& field, const nlohmann::json& value);
};

}  // namespace models
