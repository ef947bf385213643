#include "foundation/BoundedJson.h"

namespace foundation {

std::optional<nlohmann::json> BoundedJson::parse(std::string_view text, int deepest,
                                                 bool* tooDeep) {
    using json = nlohmann::json;
    bool deeper = false;
    // The parser itself keeps its levels on a heap stack; the callback only refuses to go on
    // once a container opens beyond the bound.
    auto bounded = [&deeper, deepest](int depth, json::parse_event_t event, json&) {
        bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= deepest) {
            deeper = true;
            return false;
        }
        return true;
    };
    json parsed = json::parse(text, bounded, false);
    if (tooDeep) {
        *tooDeep = deeper;
    }
    if (deeper || parsed.is_discarded()) {
        return std::nullopt;
    }
    return parsed;
}

}  // namespace foundation
