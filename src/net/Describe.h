#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/ZOTAHttp.h"

namespace net {

// The one way to write an answer or a request's parameters into the debug log: "%@" of the value
// (compact JSON for containers, "(null)" for no answer), with every secret masked. A secret is
// the value of a key that names a password or its digest ("password", "PU_PASSWORD",
// "C_PASSWORD", "newpassword", "pwd"...) or a payment secret (a signature, a private key, a
// secret); such a value is written as "******" at whatever depth it stands, whatever its kind.
// The log is for developers, in every build, and must never carry what would let a reader log
// in or pay as someone else.
std::string describe(const std::optional<Json>& answer);
std::string describe(const Json& value);
// Parameters as compact JSON in the order they were written.
std::string describe(const Parameters& parameters);

// Whether the value under `key` is a secret in the sense above; case is ignored.
bool isSecretKey(std::string_view key);

}  // namespace net
