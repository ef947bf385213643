/*
 * Asks the kernel through uname for the machine name. When the call fails, it answers "unknown"
 * and logs the system's reason.
 */
#include "foundation/Device.h"

#include <sys/utsname.h>

#include <cerrno>
#include <cstring>

#include "foundation/Log.h"

namespace foundation {

std::string Device::machineIdentifier() {
    utsname names{};
    if (uname(&names) != 0) {
        Log::write(std::string("Device: uname failed: ") + std::strerror(errno));
        return "unknown";
    }
    return names.machine;
}

}  // namespace foundation
