/*
 * Converts one JSON value into each kind of model property and reads properties back as JSON, for
 * the values FieldIndex's fill finds under a matching key. A value of a kind that a property
 * cannot take leaves the property as it was. An empty optional reads back as JSON null. The depth
 * argument goes unused here.
 */
#include "models/ModelFields.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "foundation/Text.h"

namespace models {

namespace {

// A text that reads wholly as a number (blanks around it allowed), or none.
Number parseNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(begin, &end);
    // Rejects text that has no number at its start, a value outside the double range, or an
    // infinity or NaN such as "inf".
    if (end == begin || errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
        ++end;
    }
    // Anything left after the trailing blanks makes the whole text fail: "12a" gives none, while "
    // 12.5 " reads 12.5.
    if (*end != '\0') {
        return std::nullopt;
    }
    return value;
}

int clampToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Values past the int range clamp to its ends. Inside the range the cast truncates toward
    // zero, so 3.9 gives 3 and -3.9 gives -3.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace

void FieldFilling::assign(Text& field, const nlohmann::json& value, int /*depth*/) {
    if (value.is_string()) {
        field = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
        field = foundation::Text::describe(value);
    }
}

void FieldFilling::assign(Number& field, const nlohmann::json& value, int /*depth*/) {
    if (value.is_number()) {
        field = value.get<double>();
    } else if (value.is_boolean()) {
        field = value.get<bool>() ? 1.0 : 0.0;
    } else if (value.is_string()) {
        // Unlike the other branches, a string that does not read wholly as a number sets the
        // property to none instead of leaving it unchanged.
        field = parseNumber(value.get_ref<const std::string&>());
    }
}

void FieldFilling::assign(int& field, const nlohmann::json& value, int /*depth*/) {
    if (value.is_number()) {
        field = clampToInt(value.get<double>());
    } else if (value.is_boolean()) {
        field = value.get<bool>() ? 1 : 0;
    } else if (value.is_string()) {
        field = foundation::Text::intValue(value.get_ref<const std::string&>());
    }
}

void FieldFilling::assign(double& field, const nlohmann::json& value, int /*depth*/) {
    if (value.is_number()) {
        field = value.get<double>();
    } else if (value.is_boolean()) {
        field = value.get<bool>() ? 1.0 : 0.0;
    } else if (value.is_string()) {
        // Strings go through Text::doubleValue here, not through the whole-text parse that Number
        // properties use.
        field = foundation::Text::doubleValue(value.get_ref<const std::string&>());
    }
}

void FieldFilling::assign(Dictionary& field, const nlohmann::json& value, int /*depth*/) {
    if (value.is_object()) {
        field = value;
    }
}

nlohmann::json FieldFilling::read(const Text& field, int /*depth*/) {
    return field ? nlohmann::json(*field) : nlohmann::json();
}

nlohmann::json FieldFilling::read(const Number& field, int /*depth*/) {
    return field ? nlohmann::json(*field) : nlohmann::json();
}

nlohmann::json FieldFilling::read(int field, int /*depth*/) {
    return field;
}

nlohmann::json FieldFilling::read(double field, int /*depth*/) {
    return field;
}

nlohmann::json FieldFilling::read(const Dictionary& field, int /*depth*/) {
    return field ? *field : nlohmann::json();
}

}  // namespace models
