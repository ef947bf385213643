#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace service {

// Where an answer keeps its "Code" and "Message". The app reads each path's answer in one of these
// forms, so a refusal must come in the same form as the success of that path.
enum class EnvelopeForm {
    // {"Code": 1, "Message": "..."} at the top level, sometimes beside further keys.
    TopLevel,
    // {"operateResult": {"Code": 1, "Message": "..."}} beside the payload.
    OperateResult,
    // {"PERSONALUSER": {"Code": 1, "Message": "...", ...the personal user}}.
    PersonalUser,
};

// Builds the "Code"/"Message" part of answers.
class Envelope {
  public:
    static constexpr int kSuccess = 1;

    // {"Code": code, "Message": message}.
    static nlohmann::json result(int code, const std::string& message);
    // The result placed where `form` keeps it.
    static nlohmann::json wrap(EnvelopeForm form, int code, const std::string& message);
};

}  // namespace service
