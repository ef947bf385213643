#pragma once

// GCC announces AddressSanitizer with a macro, Clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ONDREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ONDREL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(ONDREL_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

namespace foundation {

// While it lives, what this thread allocates is left out of the leak check at exit. Only for
// memory that is reachable but where the leak checker cannot see it, such as the start-up record
// of a thread that has not begun to run or has just ended when the process exits.
class LeakCheckExemption {
  public:
#if defined(ONDREL_ADDRESS_SANITIZER)
    LeakCheckExemption() { __lsan_disable(); }
    ~LeakCheckExemption() { __lsan_enable(); }
#else
    LeakCheckExemption() = default;
#endif
    LeakCheckExemption(const LeakCheckExemption&) = delete;
    LeakCheckExemption& operator=(const LeakCheckExemption&) = delete;
};

}  // namespace foundation
