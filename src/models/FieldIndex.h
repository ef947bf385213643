#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>

#include "models/ModelFields.h"

namespace models {

// The properties of a model by key, built once per model type.
template <class Model>
class FieldIndex {
  public:
    using Fill = decltype(FieldRef<Model>::fill);

    static const FieldIndex& shared() {
        static const FieldIndex index;
        return index;
    }

    // How the property of that key is filled; nullptr for a key without a property.
    Fill find(std::string_view key) const {
        auto found = fills_.find(key);
        return found == fills_.end() ? nullptr : found->second;
    }

  private:
    FieldIndex() {
        for (const auto& field : Model::fieldTable()) {
            fills_.emplace(field.name, field.fill);
        }
    }

    std::unordered_map<std::string_view, Fill> fills_;
};

template <class Model>
void FieldFilling::fill(Model& model, const nlohmann::json& dictionary, int depth) {
    if (!dictionary.is_object()) {
        return;
    }
    const auto& index = FieldIndex<Model>::shared();
    for (const auto& [key, value] : dictionary.items()) {
        if (auto fillField = index.find(key)) {
            fillField(model, value, depth);
        }
    }
}

}  // namespace models
