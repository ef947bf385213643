#pragma once

#include <stdexcept>
#include <string>

namespace service {

// A request that the service declines: a missing or malformed parameter, an unknown id, a wrong
// password. Route handlers throw it; the router turns it into the envelope of the path's answer
// form, so the app receives what a real service answers and can show the message to the user.
class Refusal : public std::runtime_error {
  public:
    explicit Refusal(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}

    // The envelope's "Code"; 1 means success, so a refusal never carries it.
    int code() const { return code_; }

  private:
    int code_;
};

}  // namespace service
