#include "net/Describe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "foundation/Text.h"

namespace net {

namespace {

constexpr const char* kMask = "******";
// Answers never nest this deep (the client refuses deeper ones); a value built in code that
// does is cut here rather than walked without bound.
constexpr int kDeepestLogged = 100;
constexpr const char* kTooDeep = "<nested too deeply>";

// Parts of key names that mark a secret, lower case. "sign" stands alone: it is the payment
// signature, and is matched as the whole key only, so that "SIGN_DATE" stays readable.
constexpr std::array<std::string_view, 5> kSecretParts = {"password", "passwd", "secret",
                                                          "privatekey", "private_key"};
constexpr std::array<std::string_view, 4> kSecretKeys = {"pwd", "sign", "paysign", "signature"};

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// `child` placed in `slot`: a scalar as it is, a container as an empty one of its kind that is
// filled later (answers true), or the mark of a value nested too deeply.
template <class AnyJson>
bool place(const AnyJson& child, AnyJson& slot, int depth) {
    if (!child.is_structured()) {
        slot = child;
        return false;
    }
    if (depth >= kDeepestLogged) {
        slot = kTooDeep;
        return false;
    }
    slot = child.is_object() ? AnyJson::object() : AnyJson::array();
    return true;
}

// A copy of `value` with secrets masked. It is built level by level with a stack of containers
// still to fill, as neither copying nor walking may recurse on received data. A container is
// filled whole before its children are queued, so the queued places stay where they are.
template <class AnyJson>
AnyJson masked(const AnyJson& value) {
    AnyJson root;
    struct Pending {
        const AnyJson* from;
        AnyJson* to;
        int depth;
    };
    std::vector<Pending> pending;
    if (place(value, root, 0)) {
        pending.push_back({&value, &root, 1});
    }
    while (!pending.empty()) {
        auto [from, to, depth] = pending.back();
        pending.pop_back();
        // Children still to fill, by key (objects) or position (arrays).
        std::vector<std::pair<std::string, const AnyJson*>> byKey;
        std::vector<std::pair<std::size_t, const AnyJson*>> byPosition;
        if (from->is_object()) {
            for (auto it = from->begin(); it != from->end(); ++it) {
                AnyJson& slot = (*to)[it.key()];
                if (isSecretKey(it.key())) {
                    slot = kMask;
                } else if (place(*it, slot, depth)) {
                    byKey.emplace_back(it.key(), &*it);
                }
            }
        } else {
            for (const auto& element : *from) {
                to->push_back(AnyJson());
                if (place(element, to->back(), depth)) {
                    byPosition.emplace_back(to->size() - 1, &element);
                }
            }
        }
        for (const auto& [key, child] : byKey) {
            pending.push_back({child, &(*to)[key], depth + 1});
        }
        for (const auto& [position, child] : byPosition) {
            pending.push_back({child, &(*to)[position], depth + 1});
        }
    }
    return root;
}

}  // namespace

bool isSecretKey(std::string_view key) {
    std::string lower = lowered(key);
    for (auto part : kSecretParts) {
        if (lower.find(part) != std::string::npos) {
            return true;
        }
    }
    return std::find(kSecretKeys.begin(), kSecretKeys.end(), lower) != kSecretKeys.end();
}

std::string describe(const Json& value) {
    return foundation::Text::describe(masked(value));
}

std::string describe(const Parameters& parameters) {
    return masked(parameters).dump(-1, ' ', false, Parameters::error_handler_t::replace);
}

std::string describe(const std::optional<Json>& answer) {
    return answer ? describe(*answer)
                  : foundation::Text::describe(static_cast<const Json*>(nullptr));
}

}  // namespace net
