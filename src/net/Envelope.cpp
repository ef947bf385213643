/*
 * Implements Envelope's lenient reads of service answers. find gives a pointer into the answer, or
 * nullptr when the source is absent, not a dictionary, or the key is missing or null; the value
 * readers map nullptr to 0 or none. code and message chain both: first the result object (the
 * whole answer, or the value under a wrapper key), then its "Code" or "Message". Returned pointers
 * are valid only while the answer they point into lives.
 */
#include "net/Envelope.h"

#include <algorithm>
#include <limits>

#include "foundation/Text.h"

namespace net {

namespace {

// An empty wrapper names the top level; a named wrapper that is missing or null yields nullptr, so
// code then reads 0 and message an empty text.
const Json* resultObject(const std::optional<Json>& answer, std::string_view wrapper) {
    if (!answer) {
        return nullptr;
    }
    return wrapper.empty() ? &*answer : Envelope::find(answer, wrapper);
}

}  // namespace

const Json* Envelope::find(const Json* dictionary, std::string_view key) {
    if (!dictionary || !dictionary->is_object()) {
        return nullptr;
    }
    auto found = dictionary->find(key);
    if (found == dictionary->end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

const Json* Envelope::find(const std::optional<Json>& answer, std::string_view key) {
    return answer ? find(&*answer, key) : nullptr;
}

int Envelope::intValue(const Json* value) {
    if (!value) {
        return 0;
    }
    if (value->is_number()) {
        // A number beyond an int's range is held at its nearest end, as texts are: converting it
        // as it stands would be undefined.
        constexpr double lowest = std::numeric_limits<int>::min();
        constexpr double highest = std::numeric_limits<int>::max();
        // Example: 3e9 becomes 2147483647, -1e10 becomes -2147483648, and 2.9 is cut to 2, since
        // the cast drops the fraction.
        return static_cast<int>(std::clamp(value->get<double>(), lowest, highest));
    }
    if (value->is_boolean()) {
        return value->get<bool>() ? 1 : 0;
    }
    if (value->is_string()) {
        return foundation::Text::intValue(value->get_ref<const std::string&>());
    }
    // Null, arrays and dictionaries read as 0.
    return 0;
}

double Envelope::doubleValue(const Json* value) {
    if (!value) {
        return 0;
    }
    if (value->is_number()) {
        return value->get<double>();
    }
    if (value->is_string()) {
        return foundation::Text::doubleValue(value->get_ref<const std::string&>());
    }
    return 0;
}

std::optional<std::string> Envelope::text(const Json* value) {
    if (!value) {
        return std::nullopt;
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    if (value->is_number() || value->is_boolean()) {
        return foundation::Text::describe(*value);
    }
    return std::nullopt;
}

int Envelope::code(const std::optional<Json>& answer, std::string_view wrapper) {
    return intValue(find(resultObject(answer, wrapper), "Code"));
}

std::string Envelope::message(const std::optional<Json>& answer, std::string_view wrapper) {
    return text(find(resultObject(answer, wrapper), "Message")).value_or("");
}

std::string Envelope::messageOr(const std::optional<Json>& answer, std::string_view wrapper,
                                std::string_view fallback) {
    std::string said = message(answer, wrapper);
    return said.empty() ? std::string(fallback) : said;
}

}  // namespace net
