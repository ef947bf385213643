#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "http/Error.h"
#include "http/ScriptedAnswer.h"

namespace account_test {

// What a broken or hostile server may answer a request, made from the answer the request expects:
// no dictionary at all, its values of the wrong kinds, its dictionaries as arrays or texts,
// missing keys, huge or strange texts, deep nesting, failures and silence.

// The answer a request expects, and where its result code stands in it (a JSON pointer; empty
// for answers that carry no code).
struct GoodAnswer {
    const char* body;
    const char* codeAt;
};

// How a hostile answer reaches the screen: as something that is no readable dictionary, as a
// dictionary of garbage, or as a failed request.
enum class Shape { NoDictionary, Garbage, Failure };

struct Hostile {
    std::string name;
    Shape shape;
    // The answer for a request, or none when the case means nothing for it.
    std::function<std::optional<http::ScriptedAnswer>(const GoodAnswer&)> answer;
    // The answer's result code still reads as the good answer's, so a screen may take it.
    bool mayPass = false;
    // The request is never answered, so the client's timeout ends it.
    bool timesOut = false;
};

namespace hostile_detail {

using Json = nlohmann::ordered_json;
using Made = std::optional<http::ScriptedAnswer>;

// How deep the nested arrays go, and how long the long texts are.
inline constexpr int kDeepNesting = 100000;
inline constexpr std::size_t kLongTextBytes = 100 * 1024;
inline constexpr const char* kPlaceholder = "@@hostile@@";

inline std::string deeplyNestedArray() {
    return std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']');
}

inline std::string longText() {
    std::string text = "\"";
    while (text.size() < kLongTextBytes) {
        text += "一段很长的服务器文字";
    }
    return text + "\"";
}

// A value that stands in for each value of a good answer. Its raw JSON is spliced into the
// answer's text, so that it may be something no JSON library would write.
struct Value {
    const char* name;
    std::string raw;
    // Read as an integer, the value is 1, as a result code meaning success.
    bool readsAsOne = false;
    // The service client can still read an answer holding it: it parses, and it nests no deeper
    // than answers do.
    bool readable = true;
};

inline const std::vector<Value>& values() {
    static const std::vector<Value> all = {
        {"AnObject", R"({"Code": 1, "Message": "ok", "LR_ID": 41})"},
        {"AnArray", R"([1, "1", {"Code": 1}])"},
        {"TheTextAbc", R"("abc")"},
        {"1e300", "1e300"},
        {"Minus1", "-1"},
        {"OnePointFive", "1.5", true},
        {"True", "true", true},
        {"A100KBText", longText()},
        {"ATextWithNul", R"("密码\u0000错误")"},
        {"DeeplyNestedArrays", deeplyNestedArray(), false, false},
        {"ALoneSurrogateEscape", R"("\ud800")", false, false},
        {"InvalidUtf8", "\"\xff\xfe\"", false, false},
    };
    return all;
}

inline http::ScriptedAnswer jsonAnswer(std::string body) {
    return http::ScriptedAnswer::json(std::move(body));
}

inline std::string splice(const Json& answer, const std::string& raw) {
    std::string text = answer.dump();
    const std::string quoted = std::string("\"") + kPlaceholder + "\"";
    for (auto at = text.find(quoted); at != std::string::npos;
         at = text.find(quoted, at + raw.size())) {
        text.replace(at, quoted.size(), raw);
    }
    return text;
}

// The answer with each value that is no dictionary replaced by the placeholder, except the one at
// `keep` (none when empty).
inline Json replaceValues(const Json& value, const Json::json_pointer& keep,
                          const Json::json_pointer& at = Json::json_pointer()) {
    if (!value.is_object()) {
        return !keep.empty() && at == keep ? value : Json(kPlaceholder);
    }
    Json replaced = Json::object();
    for (const auto& [key, member] : value.items()) {
        replaced[key] = replaceValues(member, keep, at / key);
    }
    return replaced;
}

// The answer with the dictionaries at its top that hold the result code (`wrappers`), or those
// that do not (the payload), replaced by the placeholder; none when it has no such dictionary.
inline std::optional<Json> replaceDictionaries(const GoodAnswer& good, bool wrappers) {
    Json replaced = Json::parse(good.body);
    const std::string code = good.codeAt;
    bool any = false;
    for (auto& [key, member] : replaced.items()) {
        bool holdsCode = !code.empty() && code.rfind("/" + key + "/", 0) == 0;
        if (member.is_object() && holdsCode == wrappers) {
            member = kPlaceholder;
            any = true;
        }
    }
    return any ? std::optional(replaced) : std::nullopt;
}

inline void addBodiesThatAreNoDictionary(std::vector<Hostile>& all) {
    auto fixed = [&all](std::string name, std::string body, std::string type) {
        all.push_back({std::move(name), Shape::NoDictionary, [body, type](const GoodAnswer&) {
                           return Made(http::ScriptedAnswer::respond(200, type, body));
                       }});
    };
    fixed("AnArray", R"([{"Code": 1, "Message": "ok"}, 1])", "application/json");
    fixed("AText", R"("Code")", "application/json");
    fixed("ANumber", "1", "application/json");
    fixed("True", "true", "application/json");
    fixed("Null", "null", "application/json");
    fixed("AnEmptyBody", "", "application/json");
    fixed("AnHtmlErrorPage", "<html><body>502 Bad Gateway</body></html>", "text/html");
    fixed("DeeplyNestedArrays", deeplyNestedArray(), "application/json");
    all.push_back({"TheGoodAnswerCutShort", Shape::NoDictionary, [](const GoodAnswer& good) {
                       std::string body = Json::parse(good.body).dump();
                       return Made(jsonAnswer(body.substr(0, body.size() / 2)));
                   }});
}

inline void addValuesOfTheWrongKind(std::vector<Hostile>& all) {
    for (const auto& value : values()) {
        Shape shape = value.readable ? Shape::Garbage : Shape::NoDictionary;
        all.push_back({std::string("EveryValue") + value.name, shape,
                       [value](const GoodAnswer& good) {
                           auto replaced =
                               replaceValues(Json::parse(good.body), Json::json_pointer());
                           return Made(jsonAnswer(splice(replaced, value.raw)));
                       },
                       value.readsAsOne});
        if (!value.readable) {
            continue;  // The answer is unreadable whatever its code says.
        }
        all.push_back({std::string("EveryValueButTheCode") + value.name, shape,
                       [value](const GoodAnswer& good) -> Made {
                           if (std::string(good.codeAt).empty()) {
                               return std::nullopt;
                           }
                           Json::json_pointer code(good.codeAt);
                           auto replaced = replaceValues(Json::parse(good.body), code);
                           return jsonAnswer(splice(replaced, value.raw));
                       },
                       true});
    }
}

inline void addDictionariesOfTheWrongKind(std::vector<Hostile>& all) {
    const std::pair<const char*, const char*> kinds[] = {{"AnArray", "[]"},
                                                         {"AText", R"("Code: 1")"}};
    for (const auto& [kindName, kindRaw] : kinds) {
        std::string raw = kindRaw;
        for (bool wrappers : {true, false}) {
            all.push_back({std::string(wrappers ? "TheWrapperAs" : "ThePayloadAs") + kindName,
                           Shape::Garbage,
                           [raw, wrappers](const GoodAnswer& good) -> Made {
                               auto replaced = replaceDictionaries(good, wrappers);
                               if (!replaced) {
                                   return std::nullopt;
                               }
                               return jsonAnswer(splice(*replaced, raw));
                           },
                           !wrappers});
        }
    }
}

inline void addMissingKeys(std::vector<Hostile>& all) {
    all.push_back(
        {"NoKeys", Shape::Garbage, [](const GoodAnswer&) { return Made(jsonAnswer("{}")); }});
    all.push_back({"WithoutTheCode", Shape::Garbage, [](const GoodAnswer& good) -> Made {
                       if (std::string(good.codeAt).empty()) {
                           return std::nullopt;
                       }
                       Json answer = Json::parse(good.body);
                       Json::json_pointer code(good.codeAt);
                       answer[code.parent_pointer()].erase(code.back());
                       return jsonAnswer(answer.dump());
                   }});
}

inline void addFailures(std::vector<Hostile>& all) {
    all.push_back({"AServerError", Shape::Failure, [](const GoodAnswer& good) {
                       return Made(
                           http::ScriptedAnswer::respond(500, "application/json", good.body));
                   }});
    all.push_back({"NoConnection", Shape::Failure, [](const GoodAnswer&) {
                       return Made(
                           http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
                   }});
    all.push_back({"NoAnswerAtAll", Shape::Failure,
                   [](const GoodAnswer&) { return Made(http::ScriptedAnswer::hold()); }, false,
                   true});
}

}  // namespace hostile_detail

inline std::vector<Hostile> hostileAnswers() {
    std::vector<Hostile> all;
    hostile_detail::addBodiesThatAreNoDictionary(all);
    hostile_detail::addValuesOfTheWrongKind(all);
    hostile_detail::addDictionariesOfTheWrongKind(all);
    hostile_detail::addMissingKeys(all);
    hostile_detail::addFailures(all);
    return all;
}

}  // namespace account_test
