/*
 * Saves an environment variable's value, sets or unsets it, and restores the saved state in the
 * destructor.
 */
#include "support/ScopedEnvironmentVariable.h"

#include <cstdlib>

namespace testsupport {

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name,
                                                     std::optional<std::string> value)
    : name_(std::move(name)) {
    // getenv gives null for an unset variable, so previous_ stays empty and the destructor unsets
    // the variable instead of setting it to an empty text.
    if (const char* previous = std::getenv(name_.c_str())) {
        previous_ = previous;
    }
    apply(name_, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    apply(name_, previous_);
}

void ScopedEnvironmentVariable::apply(const std::string& name,
                                      const std::optional<std::string>& value) {
    if (value) {
        // The 1 lets setenv overwrite a value already there.
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

}  // namespace testsupport
