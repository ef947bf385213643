#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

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

template <class Model>
struct FieldRef {
    using Member = std::variant<Text Model::*, Number Model::*, int Model::*, double Model::*>;
    std::string_view name;
    Member member;
};

}  // namespace models

// Types are qualified so that a field may share its name with a type (OrderStatesModel::Text).
#define ONDREL_MODEL_MEMBER(type, name) ::models::type name{};
#define ONDREL_MODEL_FIELD_REF(type, name) ::models::FieldRef<Self>{#name, &Self::name},

// Declares the members of a model and its field table. `FIELDS` is a macro taking a macro `F`
// and applying it to each (type, name) pair.
#define ONDREL_MODEL_FIELDS(Model, FIELDS)                                                \
    FIELDS(ONDREL_MODEL_MEMBER)                                                           \
    static const auto& fieldTable() {                                                     \
        using Self = Model;                                                               \
        static const ::models::FieldRef<Self> table[] = {FIELDS(ONDREL_MODEL_FIELD_REF)}; \
        return table;                                                                     \
    }
