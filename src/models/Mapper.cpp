/*
 * Mapper's conversions of one JSON value into a text, optional number, int or double property.
 * Numbers and booleans become their Text::describe text, and booleans count as 1 or 0 for numeric
 * properties. A value of any other kind, such as null, an array or an object, leaves the property
 * unchanged.
 */
#include "models/Mapper.h"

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
    // Fails on text that starts with no number, overflows a double, or spells an infinity or NaN.
    if (end == begin || errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
        ++end;
    }
    // Characters after the trailing blanks make the text fail, so "7 km" gives none.
    if (*end != '\0') {
        return std::nullopt;
    }
    return value;
}

int clampToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Saturates at the int limits, so 3e10 gives the int maximum. NaN has already been mapped to 0
    // above.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace

void Mapper::assign(Text& field, const nlohmann::json& value) {
    if (value.is_string()) {
        field = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
        field = foundation::Text::describe(value);
    }
}

void Mapper::assign(Number& field, const nlohmann::json& value) {
    if (value.is_number()) {
        field = value.get<double>();
    } else if (value.is_boolean()) {
        field = value.get<bool>() ? 1.0 : 0.0;
    } else if (value.is_string()) {
        // A string that is not wholly a number clears the property to none.
        field = parseNumber(value.get_ref<const std::string&>());
    }
}

void Mapper::assign(int& field, const nlohmann::json& value) {
    if (value.is_number()) {
        field = clampToInt(value.get<double>());
    } else if (value.is_boolean()) {
        field = value.get<bool>() ? 1 : 0;
    } else if (value.is_string()) {
        field = foundation::Text::intValue(value.get_ref<const std::string&>());
    }
}

void Mapper::assign(double& field, const nlohmann::json& value) {
    if (value.is_number()) {
        field = value.get<double>();
    } else if (value.is_boolean()) {
        field = value.get<bool>() ? 1.0 : 0.0;
    } else if (value.is_string()) {
        field = foundation::Text::doubleValue(value.get_ref<const std::string&>());
    }
}

}  // namespace models
