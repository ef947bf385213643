#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The machine's network interfaces as the kernel lists them.
class NetworkInterfaces {
  public:
    NetworkInterfaces() = delete;

    // The first IPv4 address of the interface `name` as dotted text; none when the interfaces
    // cannot be read or the interface has no IPv4 address.
    static std::optional<std::string> ipv4Address(std::string_view name);
};

}  // namespace common
