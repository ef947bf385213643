/*
 * The date operations build a DateFormatter in the root locale for each call, and time stamps are
 * turned from milliseconds to seconds first. JSON output is nlohmann's compact dump, and JSON
 * input is read through BoundedJson and kept only when it is the asked container kind. User
 * defaults pass on to the standard store.
 */
#include "common/CommonFunc.h"
#include "foundation/BoundedJson.h"
#include "foundation/DateFormatter.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"

namespace common {

namespace {

constexpr const char* kRootLocale = "";
// For example, 1433500000000 milliseconds become 1433500000 seconds; the division keeps any
// fraction of a second.
constexpr double kMillisecondsPerSecond = 1000;

// Compact JSON text; none when the value holds text that is not UTF-8.
std::optional<std::string> compactText(const nlohmann::json& value) {
    try {
        // nlohmann's dump throws on text that is not valid UTF-8, and the catch turns that into
        // none.
        return value.dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Both a failed parse and a value of another kind answer none; for example, "[1,2]" asked for as
// an object gives none.
std::optional<nlohmann::json> parsed(std::string_view text, nlohmann::json::value_t kind) {
    // The text may come from anywhere: one nested beyond reason reads as no JSON at all.
    auto value = foundation::BoundedJson::parse(text);
    if (!value || value->type() != kind) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<foundation::Date> CommonFunc::dateStringToDate_Format(std::string_view text,
                                                                    const std::string& format) {
    return foundation::DateFormatter(format, kRootLocale).parse(text);
}

std::string CommonFunc::dateToDateString_Format(foundation::Date date, const std::string& format) {
    return foundation::DateFormatter(format, kRootLocale).format(date);
}

std::optional<std::string> CommonFunc::dateStringToDateString_FromFormat_ToFormat(
    std::string_view text, const std::string& fromFormat, const std::string& toFormat) {
    // The text is read with fromFormat and written with toFormat; for example, "2015-06-05" read
    // as "yyyy-MM-dd" and written as "dd/MM/yyyy" gives "05/06/2015".
    auto date = dateStringToDate_Format(text, fromFormat);
    if (!date) {
        return std::nullopt;
    }
    return dateToDateString_Format(*date, toFormat);
}

std::string CommonFunc::dateStringWithTimestamp_Format(double milliseconds,
                                                       const std::string& format) {
    // A fractional number of milliseconds is kept as a fraction of a second.
    return dateToDateString_Format(foundation::Date(milliseconds / kMillisecondsPerSecond), format);
}

std::string CommonFunc::dateStringWithTimestamp_Format(std::string_view milliseconds,
                                                       const std::string& format) {
    // The leading number of the text is the time stamp, so anything after it has no effect.
    return dateStringWithTimestamp_Format(foundation::Text::doubleValue(milliseconds), format);
}

std::optional<std::string> CommonFunc::jsonStringWithDictionary(const nlohmann::json& dictionary) {
    if (!dictionary.is_object()) {
        return std::nullopt;
    }
    return compactText(dictionary);
}

std::optional<std::string> CommonFunc::jsonStringWithArray(const nlohmann::json& array) {
    if (!array.is_array()) {
        return std::nullopt;
    }
    return compactText(array);
}

std::optional<nlohmann::json> CommonFunc::dictionaryWithJsonString(std::string_view text) {
    return parsed(text, nlohmann::json::value_t::object);
}

std::optional<nlohmann::json> CommonFunc::arrayWithJsonString(std::string_view text) {
    return parsed(text, nlohmann::json::value_t::array);
}

bool CommonFunc::setUserDefaultWithKey_value(const std::string& key,
                                             const std::optional<std::string>& value) {
    auto& defaults = foundation::UserDefaults::standard();
    // Without a value the key is left unchanged and the store is only written to disk, so the
    // answer is whether that write succeeded.
    return value ? defaults.setText(key, *value) : defaults.synchronize();
}

std::optional<std::string> CommonFunc::getUserDefaultWithKey(const std::string& key) {
    // None when the key has no text stored.
    return foundation::UserDefaults::standard().text(key);
}

bool CommonFunc::removeUserDefaultWithKey(const std::string& key) {
    // The answer comes from the store's remove.
    return foundation::UserDefaults::standard().remove(key);
}

}  // namespace common
