#pragma once

// GCC announces AddressSanitizer with a macro, Clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ONDREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ONDREL_ADDRESS_SANITIZER 1
#endif
#endif
