#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Models are plain records with one property per server key, named exactly as the key. Each
// model lists its fields once, as an X-macro of (type, name) pairs; ONDREL_MODEL_FIELDS turns the
// list into the members and into the table that the mapper fills them through.
namespace models {

// A text property: absent until the answer gives a value.
using Text = std::optional<std::string>;
// A number property: a number object that may be absent.
using Number = std::optional<double>;
// Scalar properties: 0 until the answer gives a value.
using Int = int;
using Double = double;
// A dictionary property, kept as the answer gave it; absent until the answer gives a dictionary.
using Dictionary = std::optional<nlohmann::json>;
// A record inside the record (the driver inside a dispatch answer), filled by the same rule;
// absent until the answer gives a dictionary for it.
template <class Model>
using Object = std::optional<Model>;
// Records inside the record, one per dictionary of the answer's array, by the same rule.
template <class Model>
using List = std::vector<Model>;

// How one value of an answer fills one property: the filling rule of every model, at every level.
class FieldFilling {
  public:
    FieldFilling() = delete;

    // Nested records are followed this many levels at most; a record type that contains lists of
    // itself (a tree) is never walked deeper than that, whatever the answer holds.
    static constexpr int kDeepestRecord = 16;

    static void assign(Text& field, const nlohmann::json& value, int depth);
    static void assign(Number& field, const nlohmann::json& value, int depth);
    static void assign(int& field, const nlohmann::json& value, int depth);
    static void assign(double& field, const nlohmann::json& value, int depth);
    static void assign(Dictionary& field, const nlohmann::json& value, int depth);
    template <class Model>
    static void assign(Object<Model>& field, const nlohmann::json& value, int depth) {
        if (value.is_object() && depth < kDeepestRecord) {
            Model nested;
            fill(nested, value, depth + 1);
            field = std::move(nested);
        }
    }
    template <class Model>
    static void assign(List<Model>& field, const nlohmann::json& value, int depth) {
        if (!value.is_array() || depth >= kDeepestRecord) {
            return;
        }
        List<Model> records;
        records.reserve(value.size());
        for (const auto& element : value) {
            if (element.is_object()) {
                records.emplace_back();
                fill(records.back(), element, depth + 1);
            }
        }
        field = std::move(records);
    }

    // The properties that `dictionary` names (exactly, case included) take its values; anything
    // that is no dictionary fills nothing.
    template <class Model>
    static void fill(Model& model, const nlohmann::json& dictionary, int depth);

    // A property as JSON, for tests and benchmarks that look into models: null when absent.
    static nlohmann::json read(const Text& field, int depth);
    static nlohmann::json read(const Number& field, int depth);
    static nlohmann::json read(int field, int depth);
    static nlohmann::json read(double field, int depth);
    static nlohmann::json read(const Dictionary& field, int depth);
    template <class Model>
    static nlohmann::json read(const Object<Model>& field, int depth) {
        return field && depth < kDeepestRecord ? record(*field, depth + 1) : nullptr;
    }
    template <class Model>
    static nlohmann::json read(const List<Model>& field, int depth) {
        nlohmann::json records = nlohmann::json::array();
        for (const auto& element : field) {
            if (depth < kDeepestRecord) {
                records.push_back(record(element, depth + 1));
            }
        }
        return records;
    }
    // Every property of the model under its name.
    template <class Model>
    static nlohmann::json record(const Model& model, int depth = 0) {
        nlohmann::json fields = nlohmann::json::object();
        for (const auto& field : Model::fieldTable()) {
            fields[std::string(field.name)] = field.read(model, depth);
        }
        return fields;
    }
};

// One property of a model: its key, and how it is filled and read.
template <class Model>
struct FieldRef {
    std::string_view name;
    void (*fill)(Model& model, const nlohmann::json& value, int depth);
    nlohmann::json (*read)(const Model& model, int depth);

    template <auto Member>
    static FieldRef of(std::string_view name) {
        return {
            name,
            [](Model& model, const nlohmann::json& value, int depth) {
                FieldFilling::assign(model.*Member, value, depth);
            },
            [](const Model& model, int depth) { return FieldFilling::read(model.*Member, depth); }};
    }
};

}  // namespace models

// Types are qualified so that a field may share its name with a type (OrderStatesModel::Text).
#define ONDREL_MODEL_MEMBER(type, name) ::models::type name{};
#define ONDREL_MODEL_FIELD_REF(type, name) ::models::FieldRef<Self>::of<&Self::name>(#name),

// Declares the members of a model and its field table. `FIELDS` is a macro taking a macro `F`
// and applying it to each (type, name) pair; a nested type is written `Object<DriverModel>` or
// `List<PlaceModel>`.
#define ONDREL_MODEL_FIELDS(Model, FIELDS)                                                \
    FIELDS(ONDREL_MODEL_MEMBER)                                                           \
    static const auto& fieldTable() {                                                     \
        using Self = Model;                                                               \
        static const ::models::FieldRef<Self> table[] = {FIELDS(ONDREL_MODEL_FIELD_REF)}; \
        return table;                                                                     \
    }

#include "models/FieldIndex.h"
