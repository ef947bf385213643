#pragma once

#include <string>

namespace foundation {

// Facts about the machine the application runs on.
class Device {
  public:
    Device() = delete;

    // The hardware's machine name as the kernel reports it, such as "x86_64" or "aarch64"; the
    // application maps it to a model name.
    static std::string machineIdentifier();
};

}  // namespace foundation
