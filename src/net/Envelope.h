#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/ZOTAHttp.h"

namespace net {

// Reading the service's answers the way the screens read them: a value that is missing, null or
// of another kind reads as nothing (a number read from nothing is 0), a text holding digits reads
// as its number, a number reads as its text.
class Envelope {
  public:
    Envelope() = delete;

    // The value under `key` of a dictionary, or nullptr when the answer is no dictionary or the key
    // is missing or null.
    static const Json* find(const std::optional<Json>& answer, std::string_view key);
    static const Json* find(const Json* dictionary, std::string_view key);

    // The value as an integer: a number, or a text read by its leading digits; 0 for anything else.
    static int intValue(const Json* value);
    static double doubleValue(const Json* value);
    // The value as a text: a text as it is, a number as its decimal text; none for anything else.
    static std::optional<std::string> text(const Json* value);

    // "Code" and "Message" of the top level, or of the object under `wrapper` ("operateResult",
    // "PERSONALUSER") when one is named.
    static int code(const std::optional<Json>& answer, std::string_view wrapper = {});
    static std::string message(const std::optional<Json>& answer, std::string_view wrapper = {});

    // What a refusal shows the person: the answer's "Message" as `message` reads it, or
    // `fallback` when it has none (or an empty one), so that no empty toast is ever shown.
    static constexpr const char* kNoAnswerMessage = "请求服务器失败";
    static std::string messageOr(const std::optional<Json>& answer, std::string_view wrapper = {},
                                 std::string_view fallback = kNoAnswerMessage);
};

}  // namespace net
