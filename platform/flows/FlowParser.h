#pragma once

#include <string>
#include <variant>

#include "flows/Flow.h"

namespace flows {

// Reads the YAML flow format of mobile UI-test tools, as far as this application's flows use it:
// a header (`appId: ...`), a line `---`, then a list of commands. `tapOn: "X"` is short for
// `tapOn: {text: "X"}`; a bare `eraseText` erases 50 characters.
class FlowParser {
  public:
    struct Failure {
        std::string message;  // names the line where it can
    };
    using Result = std::variant<Flow, Failure>;

    FlowParser() = delete;

    static Result parse(const std::string& yaml);
    static Result parseFile(const std::string& path);
};

}  // namespace flows
